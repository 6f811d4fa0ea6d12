#include <gtest/gtest.h>

#include "engine/NamesHeaderRecord.h"
#include "engine/PlayerRecord.h"

namespace ovanta {
namespace {

TEST(PlayerRecord, FieldsTileTheWholeRecord) {
    EXPECT_EQ(CheckRecordLayout<PlayerRecord>(), "");
    EXPECT_EQ(CheckRecordLayout<NamesHeaderRecord>(), "");
}

}  // namespace
}  // namespace ovanta
