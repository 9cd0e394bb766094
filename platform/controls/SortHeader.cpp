/*
 * Draws a horizontal header and lays a sort arrow beside the caption of one section. setArrow()
 * stores section and direction and asks for a repaint, and paintSection() then draws the arrow
 * over the normal head. Painting and the public rectangle queries share captionRectIn() and
 * arrowRectIn(), so a change to the layout there reaches both.
 */
#include "platform/controls/SortHeader.h"

#include <QPainter>
#include <QStyle>

namespace controls {

namespace {

constexpr int kArrowSide = 16;

}  // namespace

QPixmap sortArrowPicture(SortDirection direction)
{
    QPixmap picture(kArrowSide, kArrowSide);
    picture.fill(QColor(224, 224, 224));
    QPainter painter(&picture);
    // Row by row from the tip (2 pixels wide) to the base (12 pixels wide).
    for (int row = 0; row < 6; ++row) {
        // Ascending runs down from the tip at y 5 to the base at y 10; descending runs up from 10
        // to 5.
        const int y = direction == SortDirection::Ascending ? 5 + row : 10 - row;
        painter.fillRect(QRect(7 - row, y, 2 + 2 * row, 1), QColor(128, 128, 128));
    }
    return picture;
}

SortHeader::SortHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void SortHeader::setArrow(int section, SortDirection direction)
{
    arrowSection_ = section;
    arrowDirection_ = direction;
    // The whole viewport is repainted, so the section that had the arrow before loses it too.
    viewport()->update();
}

QRect SortHeader::sectionRect(int section) const
{
    return QRect(sectionViewportPosition(section), 0, sectionSize(section), height());
}

QRect SortHeader::captionRect(int section) const
{
    return captionRectIn(sectionRect(section), section);
}

QRect SortHeader::arrowRect(int section) const
{
    const QRect rect = sectionRect(section);
    return arrowRectIn(rect, section).intersected(rect);
}

bool SortHeader::isRightAligned(int section) const
{
    const auto alignment = model()->headerData(section, orientation(), Qt::TextAlignmentRole).value<Qt::Alignment>();
    return alignment & Qt::AlignRight;
}

QRect SortHeader::captionRectIn(const QRect& rect, int section) const
{
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const QString caption = model()->headerData(section, orientation(), Qt::DisplayRole).toString();
    // A caption too wide for its section counts only as wide as the room between the margins, and
    // never below 0.
    const int width = std::min(fontMetrics().horizontalAdvance(caption), std::max(rect.width() - 2 * margin, 0));
    // Section 0 to 99, margin 4, caption 40 wide: right-aligned it starts at 99 - 4 - 40 + 1 = 56,
    // left-aligned at 4.
    const int left = isRightAligned(section) ? rect.right() - margin - width + 1 : rect.left() + margin;
    return QRect(left, rect.top(), width, rect.height());
}

QRect SortHeader::arrowRectIn(const QRect& rect, int section) const
{
    if (section != arrowSection_) return {};
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const QRect caption = captionRectIn(rect, section);
    // With those numbers the arrow starts at 56 - 4 - 16 = 36, or at 43 + 1 + 4 = 48 on a
    // left-aligned head.
    const int left = isRightAligned(section) ? caption.left() - margin - kArrowSide : caption.right() + 1 + margin;
    return QRect(left, rect.top() + (rect.height() - kArrowSide) / 2, kArrowSide, kArrowSide);
}

void SortHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    const QRect arrow = arrowRectIn(rect, logicalIndex);
    if (arrow.isEmpty()) return;
    painter->save();
    // In a narrow section the arrow can reach past the edge; the clip keeps it off the
    // neighbouring head.
    painter->setClipRect(rect);
    painter->drawPixmap(arrow.topLeft(), sortArrowPicture(arrowDirection_));
    painter->restore();
}

}  // namespace controls
