#pragma once

#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QString>

namespace ovanta {

// The title band across the top of the betting windows.
inline QLabel* AddBettingBanner(QBoxLayout& layout, QWidget* parent, const QString& text,
                                const QString& objectName) {
    auto* banner = new QLabel(text, parent);
    banner->setObjectName(objectName);
    banner->setFrameShape(QFrame::Panel);
    QFont font = banner->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    banner->setFont(font);
    layout.addWidget(banner);
    return banner;
}

}  // namespace ovanta
