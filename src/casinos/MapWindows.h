#pragma once

class QWidget;

namespace ovanta {

class CasinoChain;

// Shows the City Maps (city) or the State Maps window modally over `parent`.
void ShowMapWindow(CasinoChain& chain, bool city, QWidget* parent);

}  // namespace ovanta
