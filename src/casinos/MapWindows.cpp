/*
 * Opens one of two map windows, a local object that lives until RunModal returns and is then
 * destroyed.
 */
#include "casinos/MapWindows.h"

#include "casinos/CasinoChain.h"
#include "casinos/frmmaps.h"
#include "casinos/frmmapst.h"

namespace ovanta {

void ShowMapWindow(CasinoChain& chain, bool city, QWidget* parent) {
    if (city) {
        frmmaps maps(chain, parent);
        chain.RunModal(maps);
    } else {
        frmmapst maps(chain, parent);
        chain.RunModal(maps);
    }
}

}  // namespace ovanta
