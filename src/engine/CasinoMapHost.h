#pragma once

namespace ovanta {

// The table and the map windows as the casino maps need them.
class CasinoMapHost {
  public:
    enum class MapKind { City, State };  // frmmaps, frmmapst
    virtual ~CasinoMapHost() = default;
    virtual void FreeSprites() = 0;
    // Shows the map window modally; returns when it has closed.
    virtual void ShowMapWindow(MapKind kind) = 0;
    virtual void RebuildCards() = 0;
};

}  // namespace ovanta
