#pragma once
// The column heads of a list view, one of which may carry the sort arrow: up for ascending, down
// for descending, drawn right of the caption on a left-aligned head and left of it on a
// right-aligned head.
#include "platform/controls/ListSort.h"

#include <QHeaderView>
#include <QPixmap>

namespace controls {

// The arrow pictures: 16 x 16, a grey triangle on a light grey ground.
QPixmap sortArrowPicture(SortDirection direction);

class SortHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit SortHeader(QWidget* parent = nullptr);

    // Puts the arrow on one section (logical index) and takes it off every other; -1 for none.
    void setArrow(int section, SortDirection direction);
    int arrowSection() const { return arrowSection_; }
    SortDirection arrowDirection() const { return arrowDirection_; }

    // Where the caption and the arrow of a section stand, in viewport coordinates; the arrow's
    // rectangle is empty for a section without the arrow and cut to the section's width.
    QRect captionRect(int section) const;
    QRect arrowRect(int section) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QRect captionRectIn(const QRect& sectionRect, int section) const;
    QRect arrowRectIn(const QRect& sectionRect, int section) const;
    QRect sectionRect(int section) const;
    bool isRightAligned(int section) const;

    int arrowSection_ = -1;
    SortDirection arrowDirection_ = SortDirection::Ascending;
};

}  // namespace controls
