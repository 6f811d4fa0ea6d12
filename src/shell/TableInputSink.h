#pragma once

class QKeyEvent;
class QMouseEvent;

namespace ovanta {

// Where the table window hands its mouse and keys: the table picture's press, move, release and
// double click in table pixels, the status box's click and release, and every key before the
// control that has the focus sees it. The table's input lives above the shell and connects here.
class TableInputSink {
  public:
    virtual ~TableInputSink() = default;
    virtual void TableMousePress(QMouseEvent& event) = 0;
    virtual void TableMouseMove(QMouseEvent& event) = 0;
    virtual void TableMouseRelease(QMouseEvent& event) = 0;
    virtual void TableDoubleClick(QMouseEvent& event) = 0;
    virtual void StatusBoxRelease(QMouseEvent& event) = 0;
    // True when the key was used up by the table.
    virtual bool TableKeyPress(QKeyEvent& event) = 0;
    virtual bool TableKeyRelease(QKeyEvent& event) = 0;
};

}  // namespace ovanta
