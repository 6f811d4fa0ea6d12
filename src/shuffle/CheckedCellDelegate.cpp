/*
 * Puts a check between a cell's line editor and the model, so that the model receives the text the
 * check returns, not the text as typed.
 */
#include "shuffle/CheckedCellDelegate.h"

#include <QLineEdit>

namespace ovanta {

CheckedCellDelegate::CheckedCellDelegate(Check check, std::function<void()> refused, QObject* parent)
    : QStyledItemDelegate(parent), m_check(std::move(check)), m_refused(std::move(refused)) {}

void CheckedCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    // An editor of another kind goes to the base class unchecked, as it has no text to test.
    if (line == nullptr) return QStyledItemDelegate::setModelData(editor, model, index);
    const std::optional<std::string> accepted = m_check(line->text().toStdString());
    if (!accepted) {
        if (m_refused) m_refused();
        return;
    }
    model->setData(index, QString::fromStdString(*accepted), Qt::EditRole);
}

}  // namespace ovanta
