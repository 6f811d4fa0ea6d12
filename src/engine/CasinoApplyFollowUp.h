#pragma once

namespace ovanta {

// What ApplyCasino hands on once the player's table has changed; the table settings and the
// playing strategy belong to other parts of the engine.
class CasinoApplyFollowUp {
  public:
    virtual ~CasinoApplyFollowUp() = default;
    // ApplyTableSettings("G"): the run state follows the record.
    virtual void ApplyTableSettings() = 0;
    virtual void ReloadStrategy() = 0;
};

}  // namespace ovanta
