/*
 * Binds the rename services into a callback that opens the shared rename dialog for a given
 * shuffle number.
 */
#include "shuffle/ShuffleRename.h"

#include <QString>
#include <utility>

namespace ovanta {

std::function<void(int number, QWidget* over)> ShuffleRenamer(RenameServices services) {
    return [services = std::move(services)](int number, QWidget* over) {
        RunRenameDialog(RenameKind::Shuffle, QString::number(number), services, over);
    };
}

}  // namespace ovanta
