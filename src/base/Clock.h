#pragma once

#include <chrono>

namespace ovanta {

// A local calendar date and time of day, to the millisecond.
struct LocalTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;

    double SecondsSinceMidnight() const {
        return Hour * 3600.0 + Minute * 60.0 + Second + Millisecond / 1000.0;
    }
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// The one place the program reads the time: steady time for waits and timings, wall time for
// Log rows, file stamps and seeds. The program uses SystemClock(); tests set a ManualClock.
class Clock {
  public:
    using SteadyPoint = std::chrono::steady_clock::time_point;
    using WallPoint = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    virtual SteadyPoint SteadyNow() const = 0;
    virtual WallPoint WallNow() const = 0;

    // The wall time in the local time zone.
    LocalTime LocalNow() const { return ToLocalTime(WallNow()); }
    static LocalTime ToLocalTime(WallPoint when);
};

// The system's clocks. Stateless, so one shared constant serves the whole run.
const Clock& SystemClock();

// A clock that moves only when told: both times start at a fixed point and advance together.
class ManualClock : public Clock {
  public:
    explicit ManualClock(WallPoint wall = WallPoint{}) : m_wall(wall) {}

    SteadyPoint SteadyNow() const override { return m_steady; }
    WallPoint WallNow() const override { return m_wall; }

    void Advance(std::chrono::milliseconds by) {
        m_steady += by;
        m_wall += by;
    }
    void SetWall(WallPoint wall) { m_wall = wall; }

  private:
    SteadyPoint m_steady{};
    WallPoint m_wall;
};

}  // namespace ovanta
