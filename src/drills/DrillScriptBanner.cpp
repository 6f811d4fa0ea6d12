/*
 * Puts a banner above a drill's option page while a test script is running or being edited, and,
 * for a step being edited, stores the chosen button's caption as the step's text.
 */
#include "drills/DrillScriptBanner.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

#include "drills/TestScriptModel.h"

namespace ovanta {

QWidget* WithScriptBanner(QWidget* page, const DrillScriptRun* script) {
    if (!script || (!script->Running && !script->Editing)) return page;
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* banner = new QLabel(QString::fromStdString(ScriptBannerText(script->Running, script->Step)));
    banner->setObjectName(QStringLiteral("ImageNot"));
    banner->setAlignment(Qt::AlignCenter);
    banner->setMinimumHeight(44);
    banner->setStyleSheet(QStringLiteral("background: rgb(0,0,128); color: yellow; font: bold 16pt;"));
    layout->addWidget(banner);
    // The layout reparents the page to the holder, so the caller must place the returned widget,
    // not the page. Stretch 1 gives the page the spare height.
    layout->addWidget(page, 1);
    return holder;
}

void HandBackStepText(DrillScriptRun* script, const QAbstractButton* chosen) {
    if (!script || !script->Editing) return;
    // Mnemonic ampersands are not part of the caption a step shows.
    QString caption = chosen ? chosen->text() : QString();
    caption.remove(QLatin1Char('&'));
    script->StepText = StepTextOfCaption(caption.toStdString());
}

}  // namespace ovanta
