#pragma once
// A picture box: shows its picture from its top-left corner on its background colour, cut off at
// its edges, and keeps it as an image of its own that can be handed on. changed() comes whenever a
// picture is put in; emptying the box sends nothing.
#include <QImage>
#include <QWidget>

namespace controls {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }
    void setPicture(const QImage& picture);
    void clear();

    void setBackground(const QColor& colour);

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}  // namespace controls
