#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "drills/DrillScreenView.h"
#include "engine/NewPlayerDefaults.h"
#include "engine/PlayerRecord.h"
#include "shell/ColorScheme.h"
#include "shell/StyleForm.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

// The largest lightness difference between a picture's commonest colour (its background) and any
// of its pixels (the text drawn on it).
int TextContrast(const QImage& picture) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    const QRgb back = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first;
    int most = 0;
    for (const auto& [colour, count] : counts)
        most = std::max(most, std::abs(QColor(colour).lightness() - QColor(back).lightness()));
    return most;
}

// The results page inside a drill window that has the program's look (the labels of a styled
// window are given the panel colour): its captions stay readable on the page's dark red, as the
// drill windows colour it.
TEST(DrillResultsLook, CaptionsReadOnTheStyledPage) {
    PlayerRecord player;
    ApplyNewPlayerDefaults(player, "Ann", 3, false);
    FormLook look;
    SetColorScheme(look, player);
    for (const QColor back : {QColor(128, 0, 0), QColor(0, 0, 128)}) {
        SCOPED_TRACE(back.name().toStdString());
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* page = new DrillResultsPage(back, true);
        layout->addWidget(page);
        page->Text->setText(QStringLiteral("Run rated and kept in your drill statistics."));
        StyleForm(window, look, player);
        window.show();
        QApplication::processEvents();
        const QImage shown = page->grab().toImage();
        for (QLabel* caption : page->findChildren<QLabel*>()) {
            if (caption->text().isEmpty()) continue;
            const QRect at(caption->mapTo(page, QPoint()), caption->size());
            EXPECT_GE(TextContrast(shown.copy(at)), 100) << caption->text().toStdString();
        }
        // The gauges' scale ends and captions under the dial lie on the page too.
        for (const DrillGauge* gauge : {page->AccuracyGauge, page->SpeedGauge}) {
            const int radius = std::max(10, std::min(gauge->width() / 2 - 6, gauge->height() - 24));
            const QRect under(gauge->mapTo(page, QPoint(0, radius + 8)), QSize(gauge->width(), 14));
            EXPECT_GE(TextContrast(shown.copy(under)), 100) << gauge->objectName().toStdString();
        }
        test::SaveScreenshot(*page, QStringLiteral("drills/results-page-styled-%1").arg(back.name().mid(1)));
    }
}

}  // namespace
}  // namespace ovanta
