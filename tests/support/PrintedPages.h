#pragma once
// What a print drew on the recording canvas, in the terms the print tests compare: each text with
// its place, size, bold and underline, each line, both with their page; and a recording canvas
// that refuses its n-th text as a printer gone away does.
#include "platform/printing/PrintError.h"
#include "platform/printing/RecordingCanvas.h"

#include <QStringList>
#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

struct PrintedText {
    QString text;
    double x;
    double y;
    double size;
    bool bold;
    bool underline;
    int page = 1;
    bool operator==(const PrintedText& b) const
    {
        return text == b.text && std::abs(x - b.x) < 1e-9 && std::abs(y - b.y) < 1e-9 && size == b.size && bold == b.bold &&
               underline == b.underline && page == b.page;
    }
    friend void PrintTo(const PrintedText& t, std::ostream* out)
    {
        *out << '"' << t.text.toStdString() << "\" at (" << t.x << ", " << t.y << ") " << t.size << "pt" << (t.bold ? " bold" : "")
             << (t.underline ? " underlined" : "") << " page " << t.page;
    }
};

struct PrintedLine {
    double x1, y1, x2, y2;
    int page = 1;
    bool operator==(const PrintedLine& b) const
    {
        return std::abs(x1 - b.x1) < 1e-9 && std::abs(y1 - b.y1) < 1e-9 && std::abs(x2 - b.x2) < 1e-9 &&
               std::abs(y2 - b.y2) < 1e-9 && page == b.page;
    }
    friend void PrintTo(const PrintedLine& l, std::ostream* out)
    {
        *out << "(" << l.x1 << ", " << l.y1 << ")-(" << l.x2 << ", " << l.y2 << ") page " << l.page;
    }
};

// The texts of one page, or of every page when page is 0.
inline std::vector<PrintedText> printedTexts(const printing::RecordingCanvas& canvas, int page = 0)
{
    std::vector<PrintedText> texts;
    for (const printing::RecordedText& t : canvas.texts())
        if (page == 0 || t.page == page) texts.push_back({t.text, t.x, t.y, t.font.size, t.font.bold, t.font.underline, t.page});
    return texts;
}

inline std::vector<PrintedLine> printedLines(const printing::RecordingCanvas& canvas)
{
    std::vector<PrintedLine> lines;
    for (const printing::RecordedLine& l : canvas.lines()) lines.push_back({l.x1, l.y1, l.x2, l.y2, l.page});
    return lines;
}

// What a print shows wrongly: each two texts of a page whose boxes overlap, and each text that
// leaves its page, one line each; empty when every text stands clear on its page.
inline QStringList textsCoveringOthersOrOffThePage(const printing::RecordingCanvas& canvas)
{
    constexpr double kTolerance = 1e-9;
    const auto described = [&](const printing::RecordedText& t) {
        const printing::TextBox b = canvas.box(t);
        return QStringLiteral("\"%1\" (%2-%3, %4-%5) on page %6 of document %7")
            .arg(t.text)
            .arg(b.left)
            .arg(b.right)
            .arg(b.top)
            .arg(b.bottom)
            .arg(t.page)
            .arg(t.document);
    };
    QStringList faults;
    const std::vector<printing::RecordedText>& texts = canvas.texts();
    for (size_t i = 0; i < texts.size(); ++i) {
        const printing::TextBox a = canvas.box(texts[i]);
        if (a.left < -kTolerance || a.top < -kTolerance || a.right > canvas.pageWidth() + kTolerance ||
            a.bottom > canvas.pageHeight() + kTolerance)
            faults << QStringLiteral("off the page: ") + described(texts[i]);
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[j].document != texts[i].document || texts[j].page != texts[i].page) continue;
            const printing::TextBox b = canvas.box(texts[j]);
            if (a.left < b.right - kTolerance && b.left < a.right - kTolerance && a.top < b.bottom - kTolerance &&
                b.top < a.bottom - kTolerance)
                faults << described(texts[i]) + QStringLiteral(" covers ") + described(texts[j]);
        }
    }
    return faults;
}

// The width of a text on the recording canvas, in the face it starts with: as the PDF printer
// prints it in the face the program asks for.
inline double printedWidth(const QString& text, double size, bool bold)
{
    printing::RecordingCanvas canvas;
    canvas.setFontSize(size);
    canvas.setFontBold(bold);
    return canvas.textWidth(text);
}

// A text that ends at `edge`.
inline PrintedText endingAt(const QString& text, double edge, double y, double size, bool bold, bool underline = false, int page = 1)
{
    return {text, edge - printedWidth(text, size, bold), y, size, bold, underline, page};
}

// A report's title: 14 pt bold underlined, centred on the 200 mm page.
inline PrintedText centredTitle(const QString& text, double y = 15)
{
    return {text, (200 - printedWidth(text, 14, true)) / 2, y, 14, true, true};
}

// A recording canvas 200 mm wide and `height` high that refuses its `failingText`-th text (none
// when 0) and calls `whileDrawing` before each text it draws.
class TestCanvas : public printing::RecordingCanvas {
public:
    explicit TestCanvas(double height, int failingText = 0, std::function<void()> whileDrawing = {})
        : RecordingCanvas(200, height), failingText_(failingText), whileDrawing_(std::move(whileDrawing))
    {
    }

protected:
    void drawText(double x, double y, const printing::Font& font, const QString& text) override
    {
        if (++drawn_ == failingText_) throw printing::PrintError(QStringLiteral("\"Lazer\" yazıcısına yazdırılamıyor!"));
        if (whileDrawing_) whileDrawing_();
        RecordingCanvas::drawText(x, y, font, text);
    }

private:
    int drawn_ = 0;
    int failingText_;
    std::function<void()> whileDrawing_;
};
