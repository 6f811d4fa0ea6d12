/*
 * Shows the node list of a casino tree in a tree widget and reads or sets the selection by node
 * key. FillCasinoTree rebuilds the items, stores each key in its item and installs a delegate that
 * wraps long texts. The two selection functions search those stored keys, so they find nothing
 * until the tree is filled. Row heights depend on the width of the viewport, and the delegate
 * therefore watches it for resizing.
 */
#include "casinos/CasinoTreeFill.h"

#include <algorithm>

#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <vector>

#include "casinos/CasinoTree.h"

namespace ovanta {

namespace {

// Long game names wrap onto more lines within the tree's width rather than being cut or making the
// user scroll sideways: each row is as tall as its text needs at its depth.
class WrappingTreeDelegate : public QStyledItemDelegate {
  public:
    explicit WrappingTreeDelegate(QTreeWidget& tree) : QStyledItemDelegate(&tree), m_tree(tree) {
        // Resize events go to the viewport and not to the delegate, hence the filter.
        tree.viewport()->installEventFilter(this);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Counts the indents to the left of the text, one more when the root has a branch mark.
        // With a viewport of 300, an indentation of 20 and five ancestors, the depth is 6 and 300
        // - 120 = 180 remains for the text.
        int depth = m_tree.rootIsDecorated() ? 1 : 0;
        for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
            ++depth;
        QStyleOptionViewItem wrapped(option);
        // The floor of 40 keeps the width positive while the viewport is very narrow; the height
        // of 1 is a filler, since the height is what gets measured.
        wrapped.rect =
            QRect(0, 0, std::max(40, m_tree.viewport()->width() - depth * m_tree.indentation()), 1);
        wrapped.features |= QStyleOptionViewItem::WrapText;
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

  protected:
    // Qt calls this for measuring and for painting, so both work on the same text and the row
    // height fits what is drawn.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // A figure such as "(-.32)" stays whole: no line break after its sign or point.
        option->text.replace(QStringLiteral("-"), QStringLiteral("-\u2060"));
        // The joiner has no width and goes only into the option's text; the item keeps its own.
        option->text.replace(QStringLiteral("."), QStringLiteral(".\u2060"));
    }
    // The invalid index stands for no single row: the view lays out its items again. The event is
    // passed on, so the viewport still handles it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Another width wraps the names anew.
        if (event->type() == QEvent::Resize) emit sizeHintChanged(QModelIndex());
        return QStyledItemDelegate::eventFilter(watched, event);
    }

  private:
    // The tree is also the delegate's parent and deletes it, so the reference does not dangle.
    QTreeWidget& m_tree;
};

}  // namespace

// Paints a picture of 16 by 16 pixels; a number without a case gives a transparent one.
QIcon CasinoTreeIcon(int image) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (image) {
        case 4:
            p.setPen(QColor(128, 96, 0));
            p.setBrush(QColor(255, 220, 64));
            p.drawRect(1, 4, 13, 9);
            p.drawRect(1, 2, 5, 2);
            break;
        case 10:
            for (int ring = 0; ring < 3; ++ring) {
                p.setPen(Qt::NoPen);
                p.setBrush(ring % 2 == 0 ? QColor(220, 0, 0) : QColor(255, 230, 0));
                // Radii 7, 4.5 and 2, the largest first, so that each smaller ring lies on top.
                p.drawEllipse(QPointF(8, 8), 7 - 2.5 * ring, 7 - 2.5 * ring);
            }
            break;
        case 12: {
            QPainterPath heart;
            // Starts at the lower tip, goes up the left half to the notch at (8, 5) and returns
            // down its mirror image.
            heart.moveTo(8, 14);
            heart.cubicTo(0, 8, 1, 2, 5, 2);
            heart.cubicTo(7, 2, 8, 4, 8, 5);
            heart.cubicTo(8, 4, 9, 2, 11, 2);
            heart.cubicTo(15, 2, 16, 8, 8, 14);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(220, 0, 0));
            p.drawPath(heart);
            break;
        }
        default:
            break;
    }
    return QIcon(pixmap);
}

void FillCasinoTree(QTreeWidget& tree, const CasinoTree& nodes) {
    // Holds back painting until the last item is in; the call at the end must switch it on again.
    tree.setUpdatesEnabled(false);
    tree.clear();
    tree.setHeaderHidden(true);
    tree.header()->setStretchLastSection(true);
    tree.header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree.setWordWrap(true);
    // Uniform heights would give every row the height of one and defeat the wrapping.
    tree.setUniformRowHeights(false);
    // A refill keeps the delegate it finds; otherwise each fill would leave one more delegate and
    // event filter on the tree.
    if (dynamic_cast<WrappingTreeDelegate*>(tree.itemDelegate()) == nullptr)
        tree.setItemDelegate(new WrappingTreeDelegate(tree));
    const QIcon folder = CasinoTreeIcon(4);
    const QIcon heart = CasinoTreeIcon(12);
    // Runs parallel to the node list, so a parent's index finds its item. This relies on parents
    // coming before their children.
    std::vector<QTreeWidgetItem*> items(nodes.Nodes.size(), nullptr);
    for (std::size_t i = 0; i < nodes.Nodes.size(); ++i) {
        const CasinoTreeNode& n = nodes.Nodes[i];
        QTreeWidgetItem* item = n.Parent < 0 ? new QTreeWidgetItem(&tree)
                                             : new QTreeWidgetItem(items[static_cast<std::size_t>(n.Parent)]);
        item->setText(0, QString::fromStdString(n.Text));
        item->setData(0, Qt::UserRole, QString::fromStdString(n.Key));
        item->setIcon(0, n.NodeKind == CasinoTreeNode::Kind::RuleSet ? heart : folder);
        items[i] = item;
    }
    if (!items.empty()) items.front()->setExpanded(true);
    tree.setUpdatesEnabled(true);
}

std::optional<std::string> SelectedCasinoKey(const QTreeWidget& tree) {
    const QTreeWidgetItem* item = tree.currentItem();
    // In Qt the current item may be unselected, so both are checked.
    if (item == nullptr || !item->isSelected()) return std::nullopt;
    return item->data(0, Qt::UserRole).toString().toStdString();
}

// Takes the first item with the key, opens its ancestors and scrolls to it. Without a match the
// selection stays as it was.
bool SelectCasinoKey(QTreeWidget& tree, const QString& key) {
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() != key) continue;
        for (QTreeWidgetItem* parent = (*it)->parent(); parent != nullptr; parent = parent->parent())
            parent->setExpanded(true);
        tree.setCurrentItem(*it);
        (*it)->setSelected(true);
        tree.scrollToItem(*it);
        return true;
    }
    return false;
}

}  // namespace ovanta
