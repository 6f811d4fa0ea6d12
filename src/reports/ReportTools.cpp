/*
 * Installs the callback that runs one modal preview per request; game and services are captured by
 * reference, so both must outlive it.
 */
#include "reports/ReportTools.h"

#include "reports/ppv.h"
#include "shell/Services.h"

namespace ovanta {

void RegisterReportTools(Game& game, Services& services) {
    services.Reports = [&game, &services](QWidget* parent, const ReportRequest& request) {
        ppv window(game, services, request, parent);
        window.exec();
    };
}

}  // namespace ovanta
