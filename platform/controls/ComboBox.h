#pragma once
// A combo box as the windows use it: Enter never adds the typed text to the list (nor picks an
// item by it), the mouse wheel chooses another item only while the box has the focus, and an
// editable box offers no completion of its own; items carry a whole number of
// item data each, the index of the item just added is kept, and an optional sorted order (Turkish,
// ignoring case) holds whatever order the items arrive in.
//
// clicked() is the box's click: it comes when the user picks an item and whenever the code sets
// the list index, to -1 as well; clear() and removeItem() never send it.
#include <QComboBox>

namespace controls {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    void setEditable(bool editable);

    // Set it before the first item is added, as a design-time property.
    void setSorted(bool sorted);
    bool isSorted() const { return sorted_; }

    int addItem(const QString& text);
    int newIndex() const { return newIndex_; }

    QString text(int index) const { return itemText(index); }
    int itemData(int index) const;  // 0 for an index outside the list
    void setItemData(int index, int data);

    // Removing the chosen item leaves nothing chosen.
    void removeItem(int index);
    void clear();

    int listIndex() const { return currentIndex(); }
    // Chooses the item (any index outside the list chooses nothing) and sends clicked().
    void setListIndex(int index);

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool sorted_ = false;
    int newIndex_ = -1;
};

}  // namespace controls
