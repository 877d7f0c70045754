// Draws every picture of a table in the four densities: kamro-render-pictures TABLE ICON_FONT FOLDER

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextLayout>

#include <iostream>

namespace {

constexpr int BASE_DENSITY = 160;
constexpr int DENSITIES[] = {160, 240, 320, 480};
constexpr int GLYPH_SIDE = 512;
constexpr double GLYPH_SHARE_OF_DISC = 0.56;

// Paints into a square of the given side.
using Drawing = std::function<void(QPainter &, double side)>;

// The exception ends the run in main(), and pictures written before it stay in the folder.
void require(bool condition, const QString &complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

QFont loadFont(const QString &file)
{
    // A font that cannot be loaded gets the id -1, which has no families, so the check below
    // covers this too.
    QFont font(QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file)));
    require(!font.families().isEmpty(), "cannot read the font " + file);
    font.setPixelSize(GLYPH_SIDE);
    // Otherwise Qt could take letters that the icon font lacks from another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QColor parseColor(const QString &text)
{
    const QColor color = QColor::fromString(text);
    require(color.isValid(), "there is no colour \"" + text + '"');
    return color;
}

// The font joins the letters of a name that it knows into one glyph, and leaves any other name in pieces.
QPainterPath glyphOutline(const QFont &font, const QString &name)
{
    QTextLayout layout(name, font);
    layout.beginLayout();
    // Glyph runs exist only for text that has been laid out in a line.
    layout.createLine();
    layout.endLayout();
    // value(0) gives an empty run or glyph 0 where there is none, so a bad name gets as far as the
    // check.
    const QGlyphRun run = layout.glyphRuns().value(0);
    const QPainterPath outline = run.rawFont().pathForGlyph(run.glyphIndexes().value(0));
    require(run.glyphIndexes().size() == 1 && !outline.isEmpty(), "the icon font has no glyph " + name);
    // A glyph starts at the left end of its baseline and rises into negative y. The shift moves a
    // square of 512 on that baseline to -256 to 256 both ways, so that scaling keeps it centred.
    return outline.translated(-GLYPH_SIDE / 2.0, GLYPH_SIDE / 2.0);
}

Drawing glyphDrawing(const QPainterPath &outline, const QColor &color, const QColor &disc)
{
    // The copies are needed because the drawing runs after this function has returned. An invalid
    // `disc` means that there is none.
    return [=](QPainter &painter, double side) {
        if (disc.isValid()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(disc);
            painter.drawEllipse(QRectF(0, 0, side, side));
        }
        // On a disc of side 48 the glyph's square measures 48 * 0.56, about 27 pixels; without a
        // disc it fills all 48.
        const double scale = side / GLYPH_SIDE * (disc.isValid() ? GLYPH_SHARE_OF_DISC : 1);
        painter.translate(side / 2, side / 2);
        painter.scale(scale, scale);
        painter.fillPath(outline, color);
    };
}

Drawing svgDrawing(const QString &file)
{
    // std::function must be able to copy what it holds, and a QSvgRenderer cannot be copied, so
    // the copies share one.
    const auto svg = std::make_shared<QSvgRenderer>(file);
    require(svg->isValid(), "cannot read " + file);
    return [svg](QPainter &painter, double side) { svg->render(&painter, QRectF(0, 0, side, side)); };
}

void write(const Drawing &draw, int size, const QDir &folder, const QString &name)
{
    // A size cell that is missing or not a number arrives as 0 and is caught here.
    require(size > 0, name + " has no size");
    for (const int density : DENSITIES) {
        // Sizes count pixels at density 160, so 24 gives sides of 24, 36, 48 and 72. Fractions are
        // dropped: 25 at density 240 gives 37.
        const int side = size * density / BASE_DENSITY;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels until it is filled.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, side);
        painter.end();

        const QFileInfo file(folder, QString("%1/%2.png").arg(density).arg(name));
        // The name contains the set, so the folder to make is the density with the set inside it.
        require(file.dir().mkpath(".") && image.save(file.filePath()), "cannot write " + file.filePath());
    }
}

void renderTable(const QString &tableFile, const QFont &font, const QDir &folder)
{
    QFile table(tableFile);
    require(table.open(QIODevice::ReadOnly), "cannot read " + tableFile);
    // Drawings are looked for in "svg" beside the table, wherever the program is started.
    const QDir drawings = QFileInfo(table).dir().filePath("svg");

    QString set;
    while (!table.atEnd()) {
        // Runs of spaces and tabs shrink to one space and the line end goes, so the split below
        // yields no empty cells.
        const QString row = QString::fromUtf8(table.readLine()).simplified();
        if (row.startsWith('[')) {
            // The name in brackets holds for all rows up to the next such line.
            set = row.sliced(1).chopped(1);
        } else if (!row.isEmpty() && !row.startsWith('#')) {
            // The cells are name, source, size, colour and an optional disc colour, as in "back
            // arrow_back 24 white". An SVG needs only the first three, as it brings its own
            // colours.
            const QStringList cells = row.split(' ');
            const QString source = cells.value(1);
            const QColor disc = cells.size() > 4 ? parseColor(cells[4]) : QColor();
            const Drawing drawing = source.endsWith(".svg") ? svgDrawing(drawings.filePath(source))
                                                            : glyphDrawing(glyphOutline(font, source),
                                                                           parseColor(cells.value(3)), disc);
            write(drawing, cells.value(2).toInt(), folder, set + '/' + cells[0]);
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // This must come before the application object, which picks its platform then, and it lets the
    // program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    try {
        require(arguments.size() == 4, "expected TABLE ICON_FONT FOLDER");
        // Fonts can be loaded only once the application object exists.
        renderTable(arguments[1], loadFont(arguments[2]), arguments[3]);
    } catch (const std::runtime_error &error) {
        std::cerr << "kamro-render-pictures: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
