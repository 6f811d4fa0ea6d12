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
            const QRect under =
                gauge->TextPlaces().Caption.toAlignedRect().translated(gauge->mapTo(page, QPoint()));
            EXPECT_GE(TextContrast(shown.copy(under)), 100) << gauge->objectName().toStdString();
        }
        test::SaveScreenshot(*page, QStringLiteral("drills/results-page-styled-%1").arg(back.name().mid(1)));
    }
}

// The caption under a dial reads apart from the scale's ends beside it, on the full page and on the
// compact one, with a short and a long maximum.
TEST(DrillResultsLook, GaugeCaptionsStandApartFromTheScale) {
    for (const bool compact : {false, true})
        for (const double maximum : {30.0, 120.5}) {
            SCOPED_TRACE(std::string(compact ? "compact, " : "full, ") + std::to_string(maximum));
            DrillResultsPage page(QColor(128, 0, 0), false);
            if (compact) page.MakeCompact();
            page.SpeedGauge->SetMaximum(maximum);
            page.show();
            QApplication::processEvents();
            for (const DrillGauge* gauge : {page.AccuracyGauge, page.SpeedGauge}) {
                const DrillGauge::Places at = gauge->TextPlaces();
                const QRectF whole(QPointF(0, 0), QSizeF(gauge->size()));
                // A blank's room between the caption and each end of the scale.
                for (const QRectF& end : {at.Low, at.High}) {
                    EXPECT_FALSE(at.Caption.adjusted(-3, 0, 3, 0).intersects(end))
                        << gauge->objectName().toStdString() << ": caption at " << at.Caption.left() << ".."
                        << at.Caption.right() << ", scale end at " << end.left() << ".." << end.right();
                    EXPECT_TRUE(whole.contains(end)) << gauge->objectName().toStdString();
                }
                EXPECT_TRUE(whole.contains(at.Caption)) << gauge->objectName().toStdString();
            }
        }
}

}  // namespace
}  // namespace ovanta
