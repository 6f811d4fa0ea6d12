#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/LogTimestamp.h"

namespace ovanta {

// One row of the Log table, member for column. Money columns hold doubled whole units
// (DoubledMoney), count columns the offset count (OffsetCount). A numeric column a row does
// not fill is 0; a text column it does not fill holds no value.
struct LogRow {
    std::int64_t IDNL = 0;  // given by the data base when the row is stored
    std::optional<LogTimestamp> LogDate;
    std::int16_t loguser = 0;
    std::int32_t trip = 0;
    std::int32_t logsession = 0;
    std::int16_t logcasnam = 0;
    std::optional<char> logbj;
    std::int64_t currentmoney = 0;
    std::int64_t tips = 0;
    std::int64_t logmarkers = 0;
    std::int64_t logbet = 0;
    std::int64_t logoverunder = 0;
    std::optional<char> logsidebet;
    std::optional<char> logdd;
    std::optional<char> logsplit;
    std::optional<char> logins;
    std::optional<char> logstat;
    std::optional<char> logerror;
    // Columns logerrarray0, LogErrArray1 .. LogErrArray15.
    std::array<std::optional<char>, 16> LogErrArray{};
    std::int16_t LogCountTrue = 0;
    std::int16_t logcountwhole = 0;
    std::int16_t logcounttrue_before = 0;
    std::int16_t logdecks = 0;
    std::int16_t logdepth = 0;
    std::int16_t loghand = 0;
    std::optional<char> logerrorMade;
    std::optional<std::string> Hands;
    // Columns logseatsmoney1 (seat index 0), then logseatsmoneya1 .. logseatsmoneya5.
    std::array<std::int64_t, 6> logseatsmoney{};
    std::int16_t logrountstart = 0;

    // Every column but IDNL, as (name, member), in the table's order. The names are the only
    // column names the program puts into SQL.
    template <typename Self, typename Visitor>
    static void VisitColumns(Self& row, Visitor&& v) {
        v("LogDate", row.LogDate);
        v("loguser", row.loguser);
        v("trip", row.trip);
        v("logsession", row.logsession);
        v("logcasnam", row.logcasnam);
        v("logbj", row.logbj);
        v("currentmoney", row.currentmoney);
        v("tips", row.tips);
        v("logmarkers", row.logmarkers);
        v("logbet", row.logbet);
        v("logoverunder", row.logoverunder);
        v("logsidebet", row.logsidebet);
        v("logdd", row.logdd);
        v("logsplit", row.logsplit);
        v("logins", row.logins);
        v("logstat", row.logstat);
        v("logerror", row.logerror);
        static constexpr const char* kErrArrayNames[16] = {
            "logerrarray0",  "LogErrArray1",  "LogErrArray2",  "LogErrArray3",
            "LogErrArray4",  "LogErrArray5",  "LogErrArray6",  "LogErrArray7",
            "LogErrArray8",  "LogErrArray9",  "LogErrArray10", "LogErrArray11",
            "LogErrArray12", "LogErrArray13", "LogErrArray14", "LogErrArray15"};
        for (std::size_t i = 0; i < row.LogErrArray.size(); ++i)
            v(kErrArrayNames[i], row.LogErrArray[i]);
        v("LogCountTrue", row.LogCountTrue);
        v("logcountwhole", row.logcountwhole);
        v("logcounttrue_before", row.logcounttrue_before);
        v("logdecks", row.logdecks);
        v("logdepth", row.logdepth);
        v("loghand", row.loghand);
        v("logerrorMade", row.logerrorMade);
        v("Hands", row.Hands);
        static constexpr const char* kSeatNames[6] = {"logseatsmoney1",  "logseatsmoneya1",
                                                      "logseatsmoneya2", "logseatsmoneya3",
                                                      "logseatsmoneya4", "logseatsmoneya5"};
        for (std::size_t i = 0; i < row.logseatsmoney.size(); ++i)
            v(kSeatNames[i], row.logseatsmoney[i]);
        v("logrountstart", row.logrountstart);
    }

    friend bool operator==(const LogRow&, const LogRow&) = default;
};

}  // namespace ovanta
