#pragma once
// A list box as the windows use it: items with a whole number of item data each, the index of the
// item just added, an optional sorted order (Turkish, ignoring case) that holds whatever order the
// items arrive in, and a list index of -1 for "nothing chosen".
//
// clicked() is the list's click: it comes when the user chooses an item (mouse or keyboard) and
// also whenever the code sets the list index, to -1 as well; clear() and removeItem() never send it.
#include <QListWidget>

namespace controls {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    // Set it before the first item is added, as a design-time property.
    void setSorted(bool sorted);
    bool isSorted() const { return sorted_; }

    // Adds an item where the order puts it and returns its index, which newIndex() keeps until the
    // next change of the list (-1 after clear() and removeItem()).
    int addItem(const QString& text);
    // Adds an item at the given index (the end when the index lies outside), in a sorted list too:
    // the item stays there, out of order, until the list is filled again.
    int addItem(const QString& text, int index);
    int newIndex() const { return newIndex_; }

    QString text(int index) const;
    int itemData(int index) const;  // 0 for an index outside the list
    void setItemData(int index, int data);

    // Removing the chosen item leaves nothing chosen.
    void removeItem(int index);
    void clear();

    int listIndex() const;
    // Chooses the item (any index outside the list chooses nothing) and sends clicked().
    void setListIndex(int index);

    // The first item, from the top, whose text begins with the given text ignoring case by Turkish
    // rules; -1 when none does, and for the empty text.
    int findPrefix(const QString& text) const;

signals:
    void clicked();

protected:
    // Down or Home with nothing chosen chooses the first item, wherever Qt's current item stands.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(int index);

    bool sorted_ = false;
    int newIndex_ = -1;
    bool quiet_ = false;
};

}  // namespace controls
