#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QLabel;
class QStackedWidget;

namespace ovanta {

// Animated switch between the pages of a wizard-style window: the old page's picture fades out
// (first switch) or slides away left (forward) or right (back) over the new page.
class PageTransition : public QObject {
    Q_OBJECT

  public:
    enum class Effect { First, Forward, Back };

    explicit PageTransition(QStackedWidget& pages);

    // Shows `page`; `done` runs when the animation has finished (at once for 0 ms).
    void Start(int page, Effect effect, int milliseconds, std::function<void()> done);

  private:
    QStackedWidget& m_pages;
    QPointer<QLabel> m_cover;
};

}  // namespace ovanta
