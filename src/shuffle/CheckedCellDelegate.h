#pragma once

#include <QStyledItemDelegate>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ovanta {

// A grid cell's edit passes a check as it is about to be accepted: the check gives the text the
// cell takes, or nothing, and then the cell keeps its value and Refused runs (the notice).
class CheckedCellDelegate : public QStyledItemDelegate {
  public:
    using Check = std::function<std::optional<std::string>(std::string_view)>;
    CheckedCellDelegate(Check check, std::function<void()> refused, QObject* parent);

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  private:
    Check m_check;
    std::function<void()> m_refused;
};

}  // namespace ovanta
