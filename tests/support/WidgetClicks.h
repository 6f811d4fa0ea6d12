#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QString>
#include <QTest>
#include <QWidget>

namespace ovanta::test {

// A window's child by object name; a missing one fails the test.
template <typename T>
T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// A real mouse click on a window's button by object name.
inline void Click(QWidget& window, const char* name) {
    if (auto* button = Child<QAbstractButton>(window, name)) QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace ovanta::test
