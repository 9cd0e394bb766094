/*
 * Reads an .xlsx workbook back into memory so that tests can check its cells, formats and page
 * setup. The constructor takes the XML parts out of the zip container, builds the style and string
 * tables, and then walks the sheet once, filling maps keyed by row and column. Cells refer to
 * styles and strings by index, so both tables have to be complete before that walk. The lookups,
 * shownText and expectTitleRow afterwards work from what it stored.
 */
#include "tests/support/XlsxReadBack.h"

#include "platform/system/Regional.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <vector>

namespace xlsx {

namespace {

// Zip numbers store their lowest byte first, so the loop runs from the last byte down: the bytes
// 34 12 give 0x1234. The result holds at most 4 bytes, and the caller keeps the whole range inside
// the data.
quint32 little(const QByteArray& data, qsizetype at, int bytes)
{
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<quint8>(data.at(at + i));
    return value;
}

// One member of the zip container, inflated; empty when it is not there.
QByteArray member(const QByteArray& zip, const QString& name)
{
    // The end record closes the archive, so it is searched from the back; the same four bytes may
    // turn up earlier in packed data. It holds the number of entries at offset 10 and the start of
    // the directory at offset 16.
    const qsizetype end = zip.lastIndexOf(QByteArray::fromHex("504b0506"));
    if (end < 0) return {};
    const quint32 entries = little(zip, end + 10, 2);
    qsizetype at = little(zip, end + 16, 4);
    // An entry's fixed part takes 46 bytes, which must lie inside the file before its fields are
    // read.
    for (quint32 i = 0; i < entries && at + 46 <= zip.size(); ++i) {
        const quint32 method = little(zip, at + 10, 2);
        const quint32 packed = little(zip, at + 20, 4);
        const quint32 size = little(zip, at + 24, 4);
        const quint32 nameLength = little(zip, at + 28, 2);
        const quint32 extra = little(zip, at + 30, 2);
        const quint32 comment = little(zip, at + 32, 2);
        const quint32 local = little(zip, at + 42, 4);
        if (QString::fromUtf8(zip.mid(at + 46, nameLength)) == name) {
            // The local header has its own name and extra lengths, and its extra field may differ
            // from the directory's, so the start of the data is worked out from there. A header at
            // 0 with a 19-byte name and no extra field puts the data at 49.
            const qsizetype data = local + 30 + little(zip, local + 26, 2) + little(zip, local + 28, 2);
            const QByteArray stored = zip.mid(data, packed);
            // Method 0 is stored as it is; any other is treated as deflate.
            if (method == 0) return stored;
            QByteArray out(static_cast<qsizetype>(size), '\0');
            z_stream stream{};
            // Negative window bits select raw deflate: zip members carry no zlib header or
            // checksum.
            if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return {};
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stored.constData()));
            stream.avail_in = static_cast<uInt>(stored.size());
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            // The buffer has the full unpacked size, so a single call must reach the end of the
            // stream. A damaged or cut-off member does not, and counts as not there.
            const int result = inflate(&stream, Z_FINISH);
            inflateEnd(&stream);
            return result == Z_STREAM_END ? out : QByteArray();
        }
        // Name, extra field and comment follow the fixed part, and their lengths lead to the next
        // entry.
        at += 46 + nameLength + extra + comment;
    }
    return {};
}

// Letters count as base-26 digits with A as 1: "AB12" has column 1 * 26 + 2 = 28 and gives {12,
// 28}. The row comes first, which sorts the cells by row. A reference of another form gives {0,
// 0}.
std::pair<int, int> cellPlace(const QString& reference)
{
    static const QRegularExpression form(QStringLiteral("^([A-Z]+)(\\d+)$"));
    const auto found = form.match(reference);
    int column = 0;
    for (QChar letter : found.captured(1)) column = column * 26 + (letter.unicode() - u'A' + 1);
    return {found.captured(2).toInt(), column};
}

// An absent attribute reads as empty and so counts as off.
bool on(const QXmlStreamAttributes& attributes, const char* name)
{
    const auto value = attributes.value(QLatin1String(name));
    return value == u"1" || value == u"true";
}

// The formats keep the file's order, because a cell names its format by index.
struct Styles {
    std::vector<ReadFormat> formats;
};

// One pass is enough because number formats and fonts stand before cellXfs in a style sheet, so
// each xf can look up its ids at once. The flag keeps out the xf elements of cellStyleXfs, which
// cells do not index.
Styles readStyles(const QByteArray& xml)
{
    std::map<int, QString> numberFormats;
    std::vector<std::pair<bool, double>> fonts;
    Styles styles;
    QXmlStreamReader reader(xml);
    bool inCellFormats = false;
    while (!reader.atEnd()) {
        reader.readNext();
        const auto name = reader.name();
        // Differential formats further on may hold alignments too; with the flag off they leave
        // the last cell format alone.
        if (reader.isEndElement() && name == u"cellXfs") inCellFormats = false;
        if (!reader.isStartElement()) continue;
        const auto attributes = reader.attributes();
        if (name == u"numFmt") {
            numberFormats[attributes.value(QLatin1String("numFmtId")).toInt()] = attributes.value(QLatin1String("formatCode")).toString();
        } else if (name == u"font") {
            // A font starts as regular at 11 points, and the b and sz elements that follow change
            // the last one added.
            fonts.emplace_back(false, 11.0);
        } else if (name == u"b" && !fonts.empty()) {
            fonts.back().first = true;
        } else if (name == u"sz" && !fonts.empty() && !inCellFormats) {
            fonts.back().second = attributes.value(QLatin1String("val")).toDouble();
        } else if (name == u"cellXfs") {
            inCellFormats = true;
        } else if (name == u"xf" && inCellFormats) {
            ReadFormat format;
            const auto font = static_cast<std::size_t>(attributes.value(QLatin1String("fontId")).toInt());
            if (font < fonts.size()) std::tie(format.bold, format.fontSize) = fonts[font];
            const int numberFormat = attributes.value(QLatin1String("numFmtId")).toInt();
            // Built-in number formats have an id but usually no numFmt element; for those the
            // format keeps its default.
            if (numberFormats.count(numberFormat)) format.numberFormat = numberFormats[numberFormat];
            styles.formats.push_back(format);
        } else if (name == u"alignment" && inCellFormats && !styles.formats.empty()) {
            styles.formats.back().horizontal = attributes.value(QLatin1String("horizontal")).toString();
            styles.formats.back().vertical = attributes.value(QLatin1String("vertical")).toString();
            styles.formats.back().wrap = on(attributes, "wrapText");
        }
    }
    return styles;
}

// Rich text splits a string into several t elements, which are joined: the runs "ab" and "cd" give
// "abcd". An si without text still takes its place in the list, or the later indexes would shift.
QStringList readStrings(const QByteArray& xml)
{
    QStringList strings;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"si") strings.append(QString());
        if (reader.isStartElement() && reader.name() == u"t" && !strings.isEmpty())
            strings.back() += reader.readElementText();
    }
    return strings;
}

// The stored width back to the characters the program set: the file holds whole pixels of a
// 7-pixel digit plus 5 pixels of padding (12 pixels per character below one character).
double charactersOf(double stored)
{
    // Rounding removes the error of the stored fraction: 10.7109375 * 7 is 74.98, so 75 pixels,
    // and (75 - 5) / 7 gives 10 characters. Six pixels give 6 / 12 = 0.5. At 12 pixels both
    // formulas give 1, so there is no jump between them.
    const double pixels = std::round(stored * 7.0);
    return pixels >= 12 ? (pixels - 5) / 7.0 : pixels / 12.0;
}

}  // namespace

ReadBack::ReadBack(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return;
    }
    const QByteArray zip = file.readAll();
    const QByteArray book = member(zip, QStringLiteral("xl/workbook.xml"));
    const QByteArray sheet = member(zip, QStringLiteral("xl/worksheets/sheet1.xml"));
    if (book.isEmpty() || sheet.isEmpty()) {
        ADD_FAILURE() << path.toStdString() << " is not a workbook";
        return;
    }
    // The returns above record a test failure and leave the maps empty.
    ok_ = true;
    QXmlStreamReader bookReader(book);
    while (!bookReader.atEnd()) {
        bookReader.readNext();
        if (bookReader.isStartElement() && bookReader.name() == u"sheet")
            sheetNames_.append(bookReader.attributes().value(QLatin1String("name")).toString());
    }
    sheetName_ = sheetNames_.value(0);
    // A workbook without styles or shared strings is still read: the missing part comes back
    // empty, and so does its table.
    const Styles styles = readStyles(member(zip, QStringLiteral("xl/styles.xml")));
    const QStringList strings = readStrings(member(zip, QStringLiteral("xl/sharedStrings.xml")));
    const auto styleOf = [&](const QXmlStreamAttributes& attributes) {
        // A missing s attribute reads as 0, the first format; an index outside the table gives a
        // default format.
        const auto index = static_cast<std::size_t>(attributes.value(QLatin1String("s")).toInt());
        return index < styles.formats.size() ? styles.formats[index] : ReadFormat{};
    };

    QXmlStreamReader reader(sheet);
    // Both are set at a c element and kept for the v element inside it, which names neither its
    // cell nor its type.
    std::pair<int, int> place;
    QString type;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        const auto name = reader.name();
        const auto attributes = reader.attributes();
        if (name == u"col") {
            // One col element covers a range: min 2 and max 4 set columns 2, 3 and 4. A hidden
            // column counts as width 0, whatever width is stored.
            const double width = on(attributes, "hidden") ? 0.0 : charactersOf(attributes.value(QLatin1String("width")).toDouble());
            for (int column = attributes.value(QLatin1String("min")).toInt(); column <= attributes.value(QLatin1String("max")).toInt(); ++column)
                columnWidths_[column] = width;
        } else if (name == u"row") {
            const int row = attributes.value(QLatin1String("r")).toInt();
            if (attributes.hasAttribute(QLatin1String("ht"))) rowHeights_[row] = attributes.value(QLatin1String("ht")).toDouble();
            // The row's style applies to it only when customFormat is on.
            if (on(attributes, "customFormat")) rowFormats_[row] = styleOf(attributes);
        } else if (name == u"c") {
            place = cellPlace(attributes.value(QLatin1String("r")).toString());
            type = attributes.value(QLatin1String("t")).toString();
            cells_[place].format = styleOf(attributes);
        } else if (name == u"v") {
            ReadCell& target = cells_[place];
            const QString value = reader.readElementText();
            // For type s the value is an index into the shared strings, and one outside the list
            // gives an empty text. A cell without a type is a number.
            if (type == u"s") {
                target.text = strings.value(value.toInt());
            } else if (type == u"str" || type == u"inlineStr") {
                target.text = value;
            } else {
                target.isNumber = true;
                target.number = value.toDouble();
            }
        } else if (name == u"mergeCell") {
            merged_.append(attributes.value(QLatin1String("ref")).toString());
        } else if (name == u"printOptions") {
            page_.centredHorizontally = on(attributes, "horizontalCentered");
            page_.printGridlines = on(attributes, "gridLines");
        } else if (name == u"pageMargins") {
            page_.left = attributes.value(QLatin1String("left")).toDouble();
            page_.right = attributes.value(QLatin1String("right")).toDouble();
            page_.top = attributes.value(QLatin1String("top")).toDouble();
            page_.bottom = attributes.value(QLatin1String("bottom")).toDouble();
        }
    }
    // Blank cells (the rest of a merged range) are no cells of their own.
    for (auto at = cells_.begin(); at != cells_.end();) {
        // The cell's own format goes with it, so format() then answers with the row's.
        if (!at->second.isNumber && at->second.text.isEmpty())
            at = cells_.erase(at);
        else
            ++at;
    }
}

// The pointer leads into the map and is good only as long as this object; a blank cell gives null.
const ReadCell* ReadBack::cell(int row, int column) const
{
    const auto found = cells_.find({row, column});
    return found == cells_.end() ? nullptr : &found->second;
}

// The # tells a number from a text with the same digits: the number 5 gives "#5", the text 5 gives
// "5".
QString ReadBack::text(int row, int column) const
{
    const ReadCell* found = cell(row, column);
    if (!found) return {};
    return found->isNumber ? QStringLiteral("#%1").arg(found->number) : found->text;
}

ReadFormat ReadBack::format(int row, int column) const
{
    if (const auto found = cells_.find({row, column}); found != cells_.end()) return found->second.format;
    const auto row_ = rowFormats_.find(row);
    return row_ == rowFormats_.end() ? ReadFormat{} : row_->second;
}

std::optional<double> ReadBack::rowHeight(int row) const
{
    const auto found = rowHeights_.find(row);
    return found == rowHeights_.end() ? std::nullopt : std::optional<double>(found->second);
}

std::optional<double> ReadBack::columnWidth(int column) const
{
    const auto found = columnWidths_.find(column);
    return found == columnWidths_.end() ? std::nullopt : std::optional<double>(found->second);
}

// The keys sort by row first, so the last one has the highest row. Columns have no such order,
// which is why lastColumn looks at each cell. Both give 0 for an empty sheet.
int ReadBack::lastRow() const
{
    return cells_.empty() ? 0 : cells_.rbegin()->first.first;
}

int ReadBack::lastColumn() const
{
    int last = 0;
    for (const auto& [place, unused] : cells_) last = std::max(last, place.second);
    return last;
}

// Dates are stored as day numbers: 45292 days after 30.12.1899 is 01.01.2024, and the cast drops a
// time of day. Only the exact format text dd.mm.yyyy makes a number a date here.
QString shownText(const ReadBack& book, int row, int column)
{
    const ReadCell* cell = book.cell(row, column);
    if (!cell) return {};
    if (!cell->isNumber) return cell->text;
    if (book.format(row, column).numberFormat == QStringLiteral("dd.mm.yyyy"))
        return regional::formatDate(QDate(1899, 12, 30).addDays(static_cast<qint64>(cell->number)));
    return regional::formatNumber(cell->number);
}

// The range has to be the only merged one in the sheet. A row without a stored height fails too,
// since an empty optional equals no number.
void expectTitleRow(const ReadBack& book, const QString& range, const QString& title, double size)
{
    EXPECT_EQ(book.mergedRanges(), QStringList{range});
    EXPECT_EQ(book.text(1, 1), title);
    const ReadFormat format = book.format(1, 1);
    EXPECT_TRUE(format.bold);
    EXPECT_EQ(format.fontSize, size);
    EXPECT_EQ(format.horizontal, QStringLiteral("center"));
    EXPECT_EQ(format.vertical, QStringLiteral("center"));
    EXPECT_EQ(book.rowHeight(1), 30);
    EXPECT_EQ(book.rowHeight(2), 20);
}

}  // namespace xlsx
