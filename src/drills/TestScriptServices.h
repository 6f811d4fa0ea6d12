#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "drills/TestScriptRecord.h"
#include "shell/ChartsRequest.h"

class QWidget;

namespace ovanta {

// What the test-script manager and editor ask of the program beyond the drills' own host.
struct TestScriptServices {
    // A Yes/No question with the question icon ("Delete Confirm", "Reset Confirm"); true for Yes.
    std::function<bool(const QString& title, const QString& text, QWidget* over)> Confirm;
    // The export (save) and import (open) dialog for "*.ovt" files, starting in the data folder;
    // none when cancelled. The process's current folder is never changed.
    std::function<std::optional<std::filesystem::path>(const QString& title, bool save, QWidget* over)>
        PickFile;
    // names.dat's LastTestScriptNumber as held in memory, and its write (the failure's text, empty
    // when written).
    std::int32_t* LastScriptNumber = nullptr;
    std::function<QString()> WriteNamesHeader;
    // The Charts window, handed the chosen script's runs; unset, the charts tool is disabled.
    ChartsOpener Charts;
    // Tests: each modal window the manager or editor opens, once it is shown.
    std::function<void(QDialog&)> DialogShown;
};

// The Charts window's request for a script's runs, each result laid out step x 100 + run slot.
inline ChartsRequest ScriptChartsRequest(const TestScriptRecord& script) {
    ChartsRequest request;
    request.From = ChartsRequest::Origin::TestManager;
    request.Script.StepCount = script.StepCount;
    request.Script.RunCounter = script.RunCounter;
    const auto append = [](std::vector<std::int16_t>& to, const auto& results) {
        for (const auto& step : results)
            to.insert(to.end(), step.begin(), step.end());
    };
    append(request.Script.Speed, script.ResultSpeed);
    append(request.Script.Accuracy, script.ResultAccuracy);
    append(request.Script.Rating, script.ResultRating);
    return request;
}

}  // namespace ovanta
