/*
 * Switches a stacked widget to another page at once and lets a picture of the old page fade or
 * slide away on top of it. The picture is a child label that also owns its animation, so the two
 * end together.
 */
#include "shell/PageTransition.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QStackedWidget>

namespace ovanta {

PageTransition::PageTransition(QStackedWidget& pages) : QObject(&pages), m_pages(pages) {}

void PageTransition::Start(int page, Effect effect, int milliseconds, std::function<void()> done) {
    // Comes first so that the new grab does not catch the old cover. The running animation dies
    // with its cover without finishing, so the done of an interrupted switch is not called.
    delete m_cover;
    if (milliseconds <= 0 || !m_pages.isVisible()) {
        m_pages.setCurrentIndex(page);
        if (done) done();
        return;
    }
    auto* cover = new QLabel(&m_pages);
    // Must come before setCurrentIndex, or the picture would show the new page.
    cover->setPixmap(m_pages.grab());
    cover->setGeometry(m_pages.rect());
    m_pages.setCurrentIndex(page);
    cover->show();
    cover->raise();
    m_cover = cover;

    QPropertyAnimation* animation = nullptr;
    if (effect == Effect::First) {
        auto* opacity = new QGraphicsOpacityEffect(cover);
        cover->setGraphicsEffect(opacity);
        auto* fade = new QPropertyAnimation(opacity, "opacity", cover);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        animation = fade;
    } else {
        auto* slide = new QPropertyAnimation(cover, "pos", cover);
        const int width = m_pages.width();
        slide->setStartValue(QPoint(0, 0));
        slide->setEndValue(QPoint(effect == Effect::Forward ? -width : width, 0));
        slide->setEasingCurve(QEasingCurve::InOutCubic);
        animation = slide;
    }
    animation->setDuration(milliseconds);
    connect(animation, &QAbstractAnimation::finished, this, [this, cover, done = std::move(done)] {
        // Deferred because the animation that is signalling right now is a child of the cover.
        cover->deleteLater();
        if (done) done();
    });
    animation->start();
}

}  // namespace ovanta
