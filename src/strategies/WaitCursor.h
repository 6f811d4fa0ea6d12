#pragma once

namespace ovanta {

// The hourglass while a window loads or a strategy is read: set on construction, back to normal
// at Release() or at the end of the scope, whichever comes first.
class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor() { Release(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    void Release();

  private:
    bool m_on = false;
};

}  // namespace ovanta
