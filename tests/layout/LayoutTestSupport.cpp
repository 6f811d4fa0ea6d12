#include "layout/LayoutTestSupport.h"

#include <gtest/gtest.h>

namespace ovanta {

LayoutInputs MakeInputs(int tableFormat, int sizeClass, std::initializer_list<int> options) {
    LayoutInputs in;
    in.TableFormat = tableFormat;
    in.SizeClass = sizeClass;
    for (int option : options)
        in.SetOption(option, true);
    return in;
}

TableLayout BuildFresh(const LayoutInputs& inputs, const ControlDesign& design) {
    TableLayout layout;
    const std::string error = BuildTableLayout(inputs, layout, design);
    EXPECT_EQ(error, "");
    return layout;
}

TableLayout BuildFresh(int tableFormat, int sizeClass, std::initializer_list<int> options) {
    return BuildFresh(MakeInputs(tableFormat, sizeClass, options));
}

}  // namespace ovanta
