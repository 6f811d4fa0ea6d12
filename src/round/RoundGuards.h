#pragma once

#include <cstdint>

#include "round/TableModel.h"

namespace ovanta {

// Holds StepDepth up for one handler's step, however the step ends.
class StepDepthGuard {
  public:
    explicit StepDepthGuard(TableModel& model) : m_model(model) { ++m_model.StepDepth; }
    ~StepDepthGuard() { --m_model.StepDepth; }
    StepDepthGuard(const StepDepthGuard&) = delete;
    StepDepthGuard& operator=(const StepDepthGuard&) = delete;

  private:
    TableModel& m_model;
};

// The round moves to a new phase; handlers still waiting inside the old one must stop.
void MoveRoundTo(TableModel& model, RoundPhase phase);

// Taken before a wait; after the wait MovedOn() tells whether the round this flow served has
// moved on meanwhile (a handler ran inside the wait and started or ended a round).
class RoundEpochCheck {
  public:
    explicit RoundEpochCheck(const TableModel& model) : m_model(model), m_epoch(model.RoundEpoch) {}
    bool MovedOn() const { return m_model.RoundEpoch != m_epoch; }

  private:
    const TableModel& m_model;
    std::uint32_t m_epoch;
};

}  // namespace ovanta
