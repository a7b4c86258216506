// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/NastavF.h"

#include "dialogs/DialogParts.h"
#include "dialogs/WebCommands.h"
#include "dialogs/Zpravap.h"
#include "look/PictureFile.h"
#include "platform/ErrorGuard.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"
#include "game/Layouts.h"
#include "config/SettingsKeys.h"
#include "settings/HelpContext.h"
#include "settings/Levels.h"
#include "settings/Preview.h"
#include "tables/Table.h"
#include "tables/TableDefs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Translated where they are shown, after the program has picked its language.
const char* const kTooFewPictures =
    QT_TRANSLATE_NOOP("Settings", "Počet označených obrázků je menší než vybraný počet kartiček.");
// Used by CheckSettingsCounts when auto-pick is off, the picture list has at least one entry, and
// the card count is not exactly twice the number of marked pictures; for example, 12 cards need
// exactly 6 marked pictures.
const char* const kPicturesDiffer = QT_TRANSLATE_NOOP(
    "Settings",
    "Počet vybraných obrázků v seznamu je různý od vybraného počtu kartiček a jeho rozmístění.");
// Used when auto-pick is on for songs and twice the whole song list is still fewer than the chosen
// card count; marks do not matter then.
const char* const kTooFewSongs = QT_TRANSLATE_NOOP(
    "Settings", "Počet vybraných písní v seznamu je menší než vybraný počet kartiček.");
// Raised only for a sound game, when auto-pick is off, the song list is not empty, and the card
// count differs from twice the marked songs.
const char* const kSongsDiffer = QT_TRANSLATE_NOOP(
    "Settings",
    "Počet vybraných písní v seznamu je různý od vybraného počtu kartiček a jeho rozmístění.");

// Written in QFileDialog's filter form; ChooseFiles cuts the part before the first ";;" and hands
// it over as the filter the dialog opens with.
const char* const kPictureFilter =
    QT_TRANSLATE_NOOP("Settings", "Obrázkové soubory (*.jpg *.gif *.png);;Všechny soubory (*)");
const char* const kSongFilter =
    QT_TRANSLATE_NOOP("Settings", "Zvukové soubory (*.wav *.mp3 *.mid);;Všechny soubory (*)");

// Looks the text up at call time in the "Settings" context, which must match the context given to
// QT_TRANSLATE_NOOP, or no translation is found and the Czech source text is shown.
QString SettingsText(const char* text)
{
    return QCoreApplication::translate("Settings", text);
}

// Serves as both the minimum and the maximum width, so the window can only change its height.
constexpr int kDialogWidth = 550;
// The tallest the dialog is made, and the screen height assumed when no screen is known.
constexpr int kDesignedHeight = 742;
// The lowest height SettingsDialogHeight returns, and the window's minimum height, however short
// the screen is.
constexpr int kSmallestHeight = 550;
// Room for the window's caption and frame, which the desktop adds around the client area.
constexpr int kFrameAllowance = 40;
// Side of every square tool button; the 24×24 glyph sits inside it with room for the button's
// frame.
constexpr int kToolButtonSide = 39;
// Fixed height of the top panel whose children BuildTop places by hand; GroupBox2 ends at 126 +
// 172 = 298, inside these 302 pixels.
constexpr int kTopHeight = 302;

// Each list item shows only NameOfPath of its file, while the full path is kept under this role;
// ListEntries, the preview and playing all read the path from here, never from the shown text.
constexpr int kPathRole = Qt::UserRole;

// A function-local static, so it is built on first use and stays empty until SetMediaFileChooser
// assigns a chooser.
TMediaFileChooser& Chooser()
{
    static TMediaFileChooser chooser;
    return chooser;
}

// Asks an installed chooser when one tests true; otherwise opens the platform's multi-file dialog
// with no start folder. An empty list means nothing was chosen, and AddFiles then does nothing.
QStringList ChooseFiles(QWidget* parent, const QString& caption, const QString& filter)
{
    if (Chooser())
        return Chooser()(parent, caption, filter);
    // For the picture filter this keeps only the image-file entry, so the dialog starts filtered
    // to images rather than to all files.
    QString first = filter.section(QStringLiteral(";;"), 0, 0);
    return QFileDialog::getOpenFileNames(parent, caption, QString(), filter, &first);
}

// The controls inside a bold frame keep the normal weight: the frame's boldness would
// otherwise pass on to them.
QFont PlainFont()
{
    QFont font = DialogFont();
    font.setBold(false);
    return font;
}

// Used for the frames and the auto-pick captions; PlainFont resets the children of those frames.
QFont BoldFont()
{
    QFont font = DialogFont();
    font.setBold(true);
    return font;
}

// The pictures of the tool buttons, drawn here so that they are sharp at any scale.
enum class Glyph
{
    Preview,
    Remove,
    RemoveAll,
    Marks,
    Play,
    Stop
};

// Paints on a transparent 24×24 pixmap, the same size ToolButton sets as the icon size, so the
// drawing is used without scaling; every coordinate below lies within 0..24.
QIcon GlyphIcon(Glyph glyph)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red(200, 30, 30);
    const QColor ink(40, 40, 90);
    // Draws a red X whose arms reach `half` pixels each way from the centre; with centre (16,16)
    // and half 4.5, it spans 11.5..20.5 on both axes.
    auto cross = [&](QPointF centre, double half) {
        p.setPen(QPen(red, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
        p.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
    };
    auto sheet = [&](QRectF r) {
        p.setPen(QPen(ink, 1.2));
        p.setBrush(Qt::white);
        p.drawRect(r);
        p.drawLine(QPointF(r.left() + 2, r.top() + 4), QPointF(r.right() - 2, r.top() + 4));
        p.drawLine(QPointF(r.left() + 2, r.top() + 8), QPointF(r.right() - 2, r.top() + 8));
    };
    switch (glyph) {
    case Glyph::Preview:
        p.setPen(QPen(ink, 2.5));
        p.setBrush(QColor(200, 230, 255));
        // A lens of radius 6.5 around (10,10) reaches to about 14.6, so the handle starting at
        // (15,15) just touches its rim.
        p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
        p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 15), QPointF(21, 21));
        break;
    case Glyph::Remove:
        sheet(QRectF(3, 3, 12, 16));
        cross(QPointF(16, 16), 4.5);
        break;
    case Glyph::RemoveAll:
        sheet(QRectF(7, 1, 11, 14));
        // The front sheet is drawn second, so it covers part of the back sheet started at (7,1).
        sheet(QRectF(3, 5, 11, 14));
        cross(QPointF(16, 17), 4.5);
        break;
    case Glyph::Marks:
        // Two rows 10 pixels apart, each a ticked box at y 3 or 13 with a line to its right
        // standing for an entry's text.
        for (int row = 0; row < 2; ++row) {
            const QRectF box(3, 3 + row * 10, 8, 8);
            p.setPen(QPen(ink, 1.2));
            p.setBrush(Qt::white);
            p.drawRect(box);
            p.setPen(QPen(QColor(20, 140, 40), 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(box.topLeft() + QPointF(1.5, 4), box.topLeft() + QPointF(3.5, 6.5));
            p.drawLine(box.topLeft() + QPointF(3.5, 6.5), box.topLeft() + QPointF(7.5, 1));
            p.setPen(QPen(ink, 1.5));
            p.drawLine(QPointF(14, 7 + row * 10), QPointF(22, 7 + row * 10));
        }
        break;
    case Glyph::Play: {
        QPainterPath triangle;
        triangle.moveTo(6, 4);
        triangle.lineTo(20, 12);
        triangle.lineTo(6, 20);
        triangle.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 150, 50));
        p.drawPath(triangle);
        break;
    }
    case Glyph::Stop:
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawRect(QRectF(7, 7, 10, 10));
        break;
    }
    return QIcon(pixmap);
}

// The hint serves both as the tooltip and as the accessible name. StrongFocus lets the button be
// reached with Tab and also take the focus on a click.
QToolButton* ToolButton(QWidget* parent, const QString& name, const QString& hint, Glyph glyph)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(kToolButtonSide, kToolButtonSide);
    button->setIcon(GlyphIcon(glyph));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// adjustSize runs before the move so the label's geometry matches its text; BuildTop places the
// following spin box at the label's right edge plus 4.
QLabel* Label(QWidget* parent, const QString& name, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(PlainFont());
    label->adjustSize();
    label->move(x, y);
    return label;
}

// Fills one item per layout index from 0 to kLayoutCount - 1, so an item's index is the layout
// number stored in the settings; Fill selects it through ShownIndex and WriteSettings stores
// currentIndex.
QComboBox* LayoutList(QWidget* parent, const QString& name, const QString& accessible)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setFont(PlainFont());
    // %n picks the plural form for the card count, %1 is the column count and %2 the rows; a
    // layout of 12 cards in 4 columns reads "4 x 3".
    for (int layout = 0; layout < kLayoutCount; ++layout)
        box->addItem(QCoreApplication::translate("Settings", "%n kartiček ... %1 x %2", nullptr,
                                                 CardCountForLayout(layout))
                         .arg(ColumnCountForLayout(layout))
                         .arg(CardCountForLayout(layout) / ColumnCountForLayout(layout)));
    box->setMaxVisibleItems(9);
    box->setAccessibleName(accessible);
    return box;
}

// CorrectToNearestValue snaps a typed value outside the range to the nearer bound when editing
// ends; NumberBoxValue applies the same rule to text not yet committed.
QSpinBox* NumberBox(QWidget* parent, const QString& name, int minimum, int maximum,
                    const QString& accessible)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setFont(PlainFont());
    box->setRange(minimum, maximum);
    box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    box->setAccessibleName(accessible);
    return box;
}

// The index a list shows for a stored value: none for a value it has no item for.
int ShownIndex(const QComboBox* box, int value)
{
    // cmbSKym holds five items, so a stored level of 3 selects item 3, while 7 or -2 yields -1 and
    // leaves the box with no selection.
    return value >= 0 && value < box->count() ? value : -1;
}

// Counts only fully checked items; the items made by AppendEntry are only ever set to checked or
// unchecked.
int CountMarked(const QListWidget* list)
{
    int marked = 0;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            ++marked;
    return marked;
}

// A text that wraps inside the room the layout gives it, in as many lines as it is given. Unlike a
// QLabel with word wrap it does not ask for a height that follows its width, so that the list, not
// the texts, takes up a change of the window's height.
class TWrappedLabel : public QLabel
{
public:
    // lines_ divides the text width in sizeHint, so it must be at least 1.
    TWrappedLabel(const QString& text, QWidget* parent, int lines = 2)
        : QLabel(text, parent), lines_(lines)
    {
    }

    // Width is the one-line text width spread over lines_, plus four average characters of slack;
    // a 300-pixel caption on 2 lines asks for 150 pixels plus that slack. Height is lines_ line
    // spacings plus 2.
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text()) / lines_ + metrics.averageCharWidth() * 4,
                lines_ * metrics.lineSpacing() + 2};
    }
    // The layout may squeeze the width down to about 12 characters, but the height stays at the
    // full lines_ count, so the text never loses lines as the window narrows.
    QSize minimumSizeHint() const override
    {
        return {QFontMetrics(font()).averageCharWidth() * 12, sizeHint().height()};
    }

protected:
    // Paints the text itself instead of calling QLabel's painting, word-wrapped and vertically
    // centred in contentsRect, using the disabled palette colour when the label is disabled.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                         text());
    }

private:
    int lines_;
};

// The caption of an auto-pick box, too long for one line of the page: it wraps beside its
// box, and a click on it ticks the box as a click on a box's own caption would.
class TTickLabel : public TWrappedLabel
{
public:
    // The buddy ties the caption to its box for keyboard and accessibility purposes; the click
    // itself is forwarded in mouseReleaseEvent.
    TTickLabel(const QString& text, QCheckBox* box, QWidget* parent)
        : TWrappedLabel(text, parent), box_(box)
    {
        setBuddy(box);
    }

protected:
    // Acts on the release of the left button only while the pointer is still over the caption, as
    // a button does. QCheckBox::click toggles the box and emits toggled, so ConnectHandlers'
    // auto-pick handler runs as if the box had been clicked.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            box_->click();
    }

private:
    QCheckBox* box_;
};

} // namespace

// Runs the checks in a fixed order, pictures before songs, and returns the first that fails; a
// default SettingsCheck with an empty warning means every check passed. Each card pair uses one
// file, so the files needed are half the cards.
SettingsCheck CheckSettingsCounts(const SettingsCounts& c)
{
    // With auto-pick, the whole list must hold at least half as many files as there are cards: 16
    // cards need 8 pictures, and 7 fails because 14 < 16.
    if (c.autoPickPictures && 2 * c.pictures < c.pictureCards)
        return {SettingsText(kTooFewPictures), SettingsFocus::PictureLayout};
    // Without auto-pick, the marked files must fill the cards exactly; an empty list is let
    // through. Unlike the song check below, this applies whatever kind of game is chosen.
    if (!c.autoPickPictures && c.pictureCards != 2 * c.markedPictures && c.pictures > 0)
        return {SettingsText(kPicturesDiffer), SettingsFocus::PictureLayout};
    if (c.autoPickSongs && 2 * c.songs < c.songCards)
        return {SettingsText(kTooFewSongs), SettingsFocus::SongLayout};
    if (!c.autoPickSongs && c.soundGame && c.songCards != 2 * c.markedSongs && c.songs > 0)
        return {SettingsText(kSongsDiffer), SettingsFocus::SongLayout};
    return {};
}

// Leaves kFrameAllowance for the caption and frame, then clamps the result. A 768-pixel screen
// gives 728, 1080 gives 742, and 500 gives 550.
int SettingsDialogHeight(int availableScreenHeight)
{
    return qBound(kSmallestHeight, availableScreenHeight - kFrameAllowance, kDesignedHeight);
}

// Reads the text still in the box rather than value(), so a number typed but not yet committed
// counts too. In a 1..30 box, "45" gives 30 and an empty or non-numeric text gives 1.
int NumberBoxValue(const QSpinBox* box)
{
    bool ok = false;
    const int typed = box->cleanText().trimmed().toInt(&ok);
    return ok ? qBound(box->minimum(), typed, box->maximum()) : box->minimum();
}

// Every later ChooseFiles call uses this chooser; one that tests false sends ChooseFiles back to
// the file dialog.
void SetMediaFileChooser(TMediaFileChooser chooser)
{
    Chooser() = std::move(chooser);
}

// Builds the top panel, then the two list pages, then the buttons, because ConnectHandlers and
// NameWithoutPadding need every widget to exist. The media table is opened last, after the lists
// it fills exist, and after the handlers are connected, which LoadList's filling_ flag keeps
// quiet.
TNastavPrgF::TNastavPrgF(QWidget* parent) : TModalDialog(parent)
{
    setObjectName(QStringLiteral("NastavPrgF"));
    setWindowTitle(QCoreApplication::translate("Settings", "Nastavení programu Rodinné VORIZI"));
    // Only a title and a close box: the window offers no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(DialogFont());
    // The manual opened by "Pomoc" lies with the game's other files.
    SetApplicationHelpFile(UserManualPath(GameFilesFolder()));

    // No side margins: the top panel places its children at fixed positions from its own edge, and
    // the page and button rows add their own 8-pixel margins.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(4);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopPanel"));
    // BuildTop positions its children by absolute geometry, so the layout cannot work out this
    // panel's height and is given it.
    top->setFixedHeight(kTopHeight);
    BuildTop(top);
    layout->addWidget(top);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(
        QCoreApplication::translate("Settings", "Vlastní obrázky a písně"));
    // Each page is parented to PageControl1, which must already exist; the first call sets the
    // picture members and the second the song members.
    TabSheet1 = BuildListPage(true);
    TabSheet2 = BuildListPage(false);
    PageControl1->addTab(TabSheet1,
                         QCoreApplication::translate("Settings", "   Obrázkové vorizi   "));
    PageControl1->addTab(TabSheet2, QCoreApplication::translate("Settings", "   Audio vorizi   "));
    auto* pages = new QHBoxLayout;
    pages->setContentsMargins(8, 0, 8, 0);
    pages->addWidget(PageControl1);
    // Stretch 1 sends any change of the window's height to the tab widget, where the list, not the
    // fixed-height captions, absorbs it.
    layout->addLayout(pages, 1);

    Button1 = new QPushButton(QCoreApplication::translate("Settings", "&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button3 = new QPushButton(QCoreApplication::translate("Settings", "&Pomoc"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button2 = new QPushButton(QCoreApplication::translate("Settings", "&Zpět"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // A screen reader names the buttons as they are shown, and tells what they do.
    for (QPushButton* button : {Button1, Button3, Button2})
        button->setAccessibleName(button->text().remove(QLatin1Char('&')));
    Button1->setAccessibleDescription(QCoreApplication::translate("Settings", "Uložit nastavení"));
    Button3->setAccessibleDescription(
        QCoreApplication::translate("Settings", "Nápověda k nastavení"));
    Button2->setAccessibleDescription(QCoreApplication::translate("Settings", "Zpět bez uložení"));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 4, 8, 0);
    buttons->setSpacing(12);
    buttons->addStretch();
    for (QPushButton* button : {Button1, Button3, Button2}) {
        // Enter in a list or a box must not confirm the dialog by accident.
        button->setAutoDefault(false);
        button->setDefault(false);
        // All three buttons share one size, so the row stays centred between its two stretches.
        button->setFixedSize(75, 25);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);

    // With the minimum and maximum width equal, only the height can be dragged.
    setMinimumSize(kDialogWidth, kSmallestHeight);
    setMaximumWidth(kDialogWidth);
    // With no screen, the designed height is used, giving 742 − 40 = 702.
    const QScreen* shown = screen();
    resize(kDialogWidth,
           SettingsDialogHeight(shown ? shown->availableGeometry().height() : kDesignedHeight));

    // NameWithoutPadding runs after all the captions exist; lblSeznamy, made in the catch below,
    // comes later and is not visited.
    ConnectHandlers();
    NameWithoutPadding();

    const QString listsFile = DataFolder() + QStringLiteral("pisne.dat");
    // A missing table file is created first, so a first run opens an empty table; songs and
    // pictures are separate sets in the same table.
    try {
        tblPisne = std::make_unique<TTable>(PisneTable(), listsFile);
        if (!tblPisne->Exists())
            tblPisne->CreateTable();
        tblPisne->Open();
        LoadList(chboxAudio, kOwnSongSet);
        LoadList(chboxObr, kOwnPictureSet);
    } catch (const VoriziError& error) {
        // The other settings can still be changed; the lists are neither shown nor saved.
        tblPisne.reset();
        // The song list may already have been filled before the picture list failed, so both are
        // emptied. With tblPisne reset, LoadList and Button1Click skip the table from now on.
        chboxAudio->clear();
        chboxObr->clear();
        PageControl1->setEnabled(false);
        // Shown just under the top panel, above the disabled pages, with the file path and the
        // error text.
        lblSeznamy = new QLabel(UnusableMediaListText(listsFile, error.Text()), this);
        lblSeznamy->setObjectName(QStringLiteral("lblSeznamy"));
        lblSeznamy->setWordWrap(true);
        lblSeznamy->setContentsMargins(8, 0, 8, 0);
        layout->insertWidget(layout->indexOf(top) + 1, lblSeznamy);
    }
}

// Closes the player, so a song started from the list stops when the dialog goes away.
TNastavPrgF::~TNastavPrgF()
{
    MediaPlayer1.Close();
}

// Frame titles and tab texts are padded with spaces for looks, and simplified collapses them to
// the words. Labels get a name only when they have none yet and their text has spaces at an end,
// such as Label2's trailing space.
void TNastavPrgF::NameWithoutPadding()
{
    // The designed captions keep their spaces for the look; a screen reader reads the words.
    for (QGroupBox* frame : findChildren<QGroupBox*>())
        frame->setAccessibleName(frame->title().simplified());
    for (QLabel* label : findChildren<QLabel*>())
        if (label->accessibleName().isEmpty() && label->text() != label->text().trimmed())
            label->setAccessibleName(label->text().trimmed());
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->tabBar()->setAccessibleTabName(i, PageControl1->tabText(i).simplified());
}

// Every child is placed at fixed coordinates inside its frame. The number boxes and their "sekund"
// labels follow the right edge of the text before them, so longer translations push them along.
void TNastavPrgF::BuildTop(QWidget* top)
{
    xchRunApp =
        new QCheckBox(QCoreApplication::translate(
                          "Settings", "Spouštět aplikaci maximalizovaně (přes celou obrazovku) ?"),
                      top);
    xchRunApp->setObjectName(QStringLiteral("xchRunApp"));
    xchRunApp->move(16, 6);
    xchRunApp->adjustSize();
    xchRunApp->setAccessibleName(
        QCoreApplication::translate("Settings", "Spouštět přes celou obrazovku"));

    GroupBox1 = new QGroupBox(
        QCoreApplication::translate("Settings", "   Proti komu budete hrát ?  "), top);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFont(BoldFont());
    GroupBox1->setGeometry(8, 30, 534, 92);
    rbProti1 =
        new QRadioButton(QCoreApplication::translate("Settings", "Proti počítači"), GroupBox1);
    rbProti1->setObjectName(QStringLiteral("rbProti1"));
    rbProti1->setFont(PlainFont());
    rbProti1->move(14, 20);
    rbProti1->adjustSize();
    Label1 = Label(GroupBox1, QStringLiteral("Label1"),
                   QCoreApplication::translate("Settings", "Zvolte obtížnost, jak má PC hrát: "),
                   34, 45);
    cmbSKym = new QComboBox(GroupBox1);
    cmbSKym->setObjectName(QStringLiteral("cmbSKym"));
    cmbSKym->setFont(PlainFont());
    // Five levels, 0 to 4, whose item index is the level stored under Keys::Level.
    for (int level = 0; level <= 4; ++level)
        cmbSKym->addItem(LevelCaption(level));
    cmbSKym->setGeometry(250, 42, 170, 22);
    cmbSKym->setAccessibleName(QCoreApplication::translate("Settings", "Obtížnost počítače"));
    Label1->setBuddy(cmbSKym);
    rbProti2 =
        new QRadioButton(QCoreApplication::translate("Settings", "Proti dalším hráčům"), GroupBox1);
    rbProti2->setObjectName(QStringLiteral("rbProti2"));
    rbProti2->setFont(PlainFont());
    rbProti2->move(14, 66);
    rbProti2->adjustSize();

    GroupBox2 = new QGroupBox(
        QCoreApplication::translate("Settings", "   Jaký druh lotara chcete hrát   "), top);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setFont(BoldFont());
    GroupBox2->setGeometry(8, 126, 534, 172);
    rbDruh1 =
        new QRadioButton(QCoreApplication::translate("Settings", "Klasické obrázkové"), GroupBox2);
    rbDruh1->setObjectName(QStringLiteral("rbDruh1"));
    rbDruh1->setFont(PlainFont());
    rbDruh1->move(14, 20);
    rbDruh1->adjustSize();
    Label2 = Label(GroupBox2, QStringLiteral("Label2"),
                   QCoreApplication::translate("Settings", "Po obrácení druhé karty vyčkat ještě "),
                   34, 45);
    seDelkaObr =
        NumberBox(GroupBox2, QStringLiteral("seDelkaObr"), 1, 30,
                  QCoreApplication::translate("Settings", "Otočené obrázky nechat ležet sekund"));
    // Placed 4 pixels past Label2's right edge, which Label has already sized to its text.
    seDelkaObr->setGeometry(Label2->geometry().right() + 4, 42, 48, 22);
    Label3 = Label(GroupBox2, QStringLiteral("Label3"), QCoreApplication::translate("Settings", "sekund"),
                   seDelkaObr->geometry().right() + 6, 45);
    Label2->setBuddy(seDelkaObr);
    Label4 = Label(GroupBox2, QStringLiteral("Label4"),
                   QCoreApplication::translate("Settings", "Počet kartiček a jejich rozmístění"),
                   34, 71);
    cmbObrPocet = LayoutList(
        GroupBox2, QStringLiteral("cmbObrPocet"),
        QCoreApplication::translate("Settings", "Počet a rozmístění obrázkových kartiček"));
    cmbObrPocet->setGeometry(250, 68, 170, 22);
    Label4->setBuddy(cmbObrPocet);

    rbDruh2 = new QRadioButton(QCoreApplication::translate("Settings", "Audio vorizi"), GroupBox2);
    rbDruh2->setObjectName(QStringLiteral("rbDruh2"));
    rbDruh2->setFont(PlainFont());
    rbDruh2->move(14, 94);
    rbDruh2->adjustSize();
    Label5 = Label(
        GroupBox2, QStringLiteral("Label5"),
        QCoreApplication::translate("Settings", "Jednotlivé písničky přehrávat (po otočení karty)"),
        34, 119);
    seDelkaAudio = NumberBox(GroupBox2, QStringLiteral("seDelkaAudio"), 2, 30,
                             QCoreApplication::translate("Settings", "Písničky přehrávat sekund"));
    seDelkaAudio->setGeometry(Label5->geometry().right() + 4, 116, 48, 22);
    Label6 = Label(GroupBox2, QStringLiteral("Label6"), QCoreApplication::translate("Settings", "sekund"),
                   seDelkaAudio->geometry().right() + 6, 119);
    Label5->setBuddy(seDelkaAudio);
    Label7 = Label(GroupBox2, QStringLiteral("Label7"),
                   QCoreApplication::translate("Settings", "Počet kartiček a jejich rozmístění"),
                   34, 145);
    cmbAudioPocet = LayoutList(
        GroupBox2, QStringLiteral("cmbAudioPocet"),
        QCoreApplication::translate("Settings", "Počet a rozmístění zvukových kartiček"));
    cmbAudioPocet->setGeometry(250, 142, 170, 22);
    Label7->setBuddy(cmbAudioPocet);
}

// Builds one page and assigns its widgets to the picture members or the song members; the shared
// widgets are made first and then named in the branch. It returns the page for the caller to add
// as a tab.
QWidget* TNastavPrgF::BuildListPage(bool pictures)
{
    // Owned from the start: addTab only moves it into the tab widget's stack.
    auto* page = new QWidget(PageControl1);
    page->setObjectName(pictures ? QStringLiteral("TabSheet1") : QStringLiteral("TabSheet2"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);

    auto* frame = new QGroupBox(
        pictures ? QCoreApplication::translate("Settings", "  Seznam vybraných obrázků  ")
                 : QCoreApplication::translate("Settings", "  Seznam vybraných písní  "),
        page);
    frame->setObjectName(pictures ? QStringLiteral("GroupBox3") : QStringLiteral("GroupBox4"));
    pageLayout->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(8, 4, 8, 8);
    frameLayout->setSpacing(4);

    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->setAlignment(Qt::AlignVCenter);
    row->addLayout(texts, 1);
    frameLayout->addLayout(row);

    auto* choose = new QPushButton(QCoreApplication::translate("Settings", " ... Výběr"), frame);
    choose->setAutoDefault(false);
    choose->setFixedSize(75, 25);

    auto* list = new QListWidget(frame);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets eventFilter turn the Delete key in this list into RemoveSelected.
    list->installEventFilter(this);

    // Parented to the dialog rather than to the page, so it is freed with the dialog; PopUpAt
    // shows it under its tool button.
    auto* menu = new QMenu(this);
    if (pictures) {
        GroupBox3 = frame;
        // The two picture captions each get one line, while the song caption keeps the default
        // two.
        Label8 = new TWrappedLabel(
            QCoreApplication::translate("Settings", "Cesta k obrázkovým souborům (.jpg)"), frame,
            1);
        Label8->setObjectName(QStringLiteral("Label8"));
        Label9 = new TWrappedLabel(
            QCoreApplication::translate("Settings", "(velikost fotek doporučujeme max. 500 kB)"),
            frame, 1);
        Label9->setObjectName(QStringLiteral("Label9"));
        texts->addWidget(Label8);
        texts->addWidget(Label9);
        btnVybObr = choose;
        btnVybObr->setObjectName(QStringLiteral("btnVybObr"));
        btnVybObr->setAccessibleName(
            QCoreApplication::translate("Settings", "Přidat obrázky do seznamu"));
        SpeedButton3 =
            ToolButton(frame, QStringLiteral("SpeedButton3"),
                       QCoreApplication::translate("Settings", "Náhled"), Glyph::Preview);
        sbtnDelObr =
            ToolButton(frame, QStringLiteral("sbtnDelObr"),
                       QCoreApplication::translate("Settings", "Odstranění obrázku ze seznamu"),
                       Glyph::Remove);
        sbtnDelObrVse = ToolButton(
            frame, QStringLiteral("sbtnDelObrVse"),
            QCoreApplication::translate("Settings", "Odstranění všech obrázků ze seznamu"),
            Glyph::RemoveAll);
        sbtnOznObr = ToolButton(frame, QStringLiteral("sbtnOznObr"),
                                QCoreApplication::translate("Settings", "Označit/odznačit vše"),
                                Glyph::Marks);
        row->addWidget(btnVybObr, 0, Qt::AlignVCenter);
        for (QToolButton* button : {SpeedButton3, sbtnDelObr, sbtnDelObrVse, sbtnOznObr})
            row->addWidget(button);
        xchOznObr = new QCheckBox(frame);
        xchOznObr->setObjectName(QStringLiteral("xchOznObr"));
        lblOznObr = new TTickLabel(
            QCoreApplication::translate("Settings", "Automaticky označit požadovaný počet fotek "
                                                    "(náhodným výběrem) při startu lotara"),
            xchOznObr, frame);
        lblOznObr->setObjectName(QStringLiteral("lblOznObr"));
        // The box has no text of its own, so the caption beside it gives its accessible name.
        xchOznObr->setAccessibleName(lblOznObr->text());
        chboxObr = list;
        chboxObr->setObjectName(QStringLiteral("chboxObr"));
        chboxObr->setAccessibleName(
            QCoreApplication::translate("Settings", "Seznam vlastních obrázků"));
        pmOznObr = menu;
        pmOznObr->setObjectName(QStringLiteral("pmOznObr"));
        actOznVseObr =
            pmOznObr->addAction(QCoreApplication::translate("Settings", "Označ všechny fotky"));
        actOznVseObr->setObjectName(QStringLiteral("actOznVseObr"));
        actOdznVseObr =
            pmOznObr->addAction(QCoreApplication::translate("Settings", "Odznač všechny fotky"));
        actOdznVseObr->setObjectName(QStringLiteral("actOdznVseObr"));
    } else {
        GroupBox4 = frame;
        Label10 = new TWrappedLabel(
            QCoreApplication::translate("Settings", "Cesta ke zvukovým souborům  (.wav, mp3,...)"),
            frame);
        Label10->setObjectName(QStringLiteral("Label10"));
        texts->addWidget(Label10);
        btnVybAudio = choose;
        btnVybAudio->setObjectName(QStringLiteral("btnVybAudio"));
        btnVybAudio->setAccessibleName(
            QCoreApplication::translate("Settings", "Přidat písně do seznamu"));
        SpeedButton1 =
            ToolButton(frame, QStringLiteral("SpeedButton1"),
                       QCoreApplication::translate("Settings", "Přehrát soubor"), Glyph::Play);
        sbtnStop = ToolButton(frame, QStringLiteral("sbtnStop"),
                              QCoreApplication::translate("Settings", "Stop"), Glyph::Stop);
        // Stays disabled until SpeedButton1Click has started a song.
        sbtnStop->setEnabled(false);
        sbtnDelAudio = ToolButton(
            frame, QStringLiteral("sbtnDelAudio"),
            QCoreApplication::translate("Settings", "Odstranění písně ze seznamu"), Glyph::Remove);
        sbtnDelAudioVse =
            ToolButton(frame, QStringLiteral("sbtnDelAudioVse"),
                       QCoreApplication::translate("Settings", "Odstranění všech písní ze seznamu"),
                       Glyph::RemoveAll);
        sbtnOznAudio = ToolButton(frame, QStringLiteral("sbtnOznAudio"),
                                  QCoreApplication::translate("Settings", "Označit/odznačit vše"),
                                  Glyph::Marks);
        row->addWidget(btnVybAudio, 0, Qt::AlignVCenter);
        for (QToolButton* button :
             {SpeedButton1, sbtnStop, sbtnDelAudio, sbtnDelAudioVse, sbtnOznAudio})
            row->addWidget(button);
        xchOznAudio = new QCheckBox(frame);
        xchOznAudio->setObjectName(QStringLiteral("xchOznAudio"));
        lblOznAudio = new TTickLabel(
            QCoreApplication::translate("Settings", "Automaticky označit požadovaný počet písní "
                                                    "(náhodným výběrem) při startu lotara"),
            xchOznAudio, frame);
        lblOznAudio->setObjectName(QStringLiteral("lblOznAudio"));
        xchOznAudio->setAccessibleName(lblOznAudio->text());
        chboxAudio = list;
        chboxAudio->setObjectName(QStringLiteral("chboxAudio"));
        chboxAudio->setAccessibleName(
            QCoreApplication::translate("Settings", "Seznam vlastních písní"));
        pmOznAudio = menu;
        pmOznAudio->setObjectName(QStringLiteral("pmOznAudio"));
        actOznVseAudio = pmOznAudio->addAction(
            QCoreApplication::translate("Settings", "Označ všechny písničky"));
        actOznVseAudio->setObjectName(QStringLiteral("actOznVseAudio"));
        actOdznVseAudio = pmOznAudio->addAction(
            QCoreApplication::translate("Settings", "Odznač všechny písničky"));
        actOdznVseAudio->setObjectName(QStringLiteral("actOdznVseAudio"));
    }
    // From here on, both kinds share the same layout of auto-pick row and list.
    QCheckBox* autoPick = pictures ? xchOznObr : xchOznAudio;
    QLabel* autoPickCaption = pictures ? lblOznObr : lblOznAudio;
    autoPickCaption->setFont(BoldFont());
    auto* autoPickRow = new QHBoxLayout;
    autoPickRow->setSpacing(4);
    // AlignTop keeps the box level with the first line of its wrapping caption.
    autoPickRow->addWidget(autoPick, 0, Qt::AlignTop);
    autoPickRow->addWidget(autoPickCaption, 1);
    frameLayout->addLayout(autoPickRow);
    // Room for a few rows however small the window is made.
    list->setMinimumHeight(48);
    // Stretch 1 makes the list take the page's spare height.
    frameLayout->addWidget(list, 1);
    return page;
}

// Each handler is copied into a lambda and run through Guarded; the radio buttons are wired
// directly, without it.
void TNastavPrgF::ConnectHandlers()
{
    auto on = [this](auto* sender, auto signal, std::function<void()> handler) {
        connect(sender, signal, this, [handler] { Guarded(handler); });
    };
    // A click shows the list of that kind also when the kind was already chosen.
    auto showPage = [this](QRadioButton* kind, QWidget* page) {
        // toggled covers setChecked from Fill; clicked covers a click on a button that is already
        // checked, which emits no toggled signal.
        for (auto signal : {&QRadioButton::clicked, &QRadioButton::toggled})
            connect(kind, signal, this, [this, kind, page] {
                if (kind->isChecked())
                    PageControl1->setCurrentWidget(page);
            });
    };
    showPage(rbDruh1, TabSheet1);
    showPage(rbDruh2, TabSheet2);
    on(Button1, &QPushButton::clicked, [this] { Button1Click(); });
    on(Button3, &QPushButton::clicked, [this] { Button3Click(); });
    // Closes with mrCancel, so ShowSettings writes nothing.
    on(Button2, &QPushButton::clicked, [this] { done(mrCancel); });

    on(btnVybObr, &QPushButton::clicked, [this] { AddFiles(chboxObr, xchOznObr, true); });
    on(SpeedButton3, &QToolButton::clicked, [this] { SpeedButton3Click(); });
    on(sbtnDelObr, &QToolButton::clicked, [this] { RemoveSelected(chboxObr); });
    on(sbtnDelObrVse, &QToolButton::clicked, [this] { RemoveAll(chboxObr); });
    on(sbtnOznObr, &QToolButton::clicked, [this] { PopUpAt(pmOznObr, sbtnOznObr); });
    on(actOznVseObr, &QAction::triggered, [this] { MarkAll(chboxObr, xchOznObr, true); });
    on(actOdznVseObr, &QAction::triggered, [this] { MarkAll(chboxObr, xchOznObr, false); });
    // Connected to toggled, so setChecked from Fill or from a hand mark runs it too; ticking
    // clears the list's marks, and unticking leaves them alone.
    on(xchOznObr, &QCheckBox::toggled, [this] { AutoPickClick(chboxObr, xchOznObr->isChecked()); });
    // itemChanged fires on every tick or untick; EntryTicked ignores the ones made while filling_
    // is set.
    on(chboxObr, &QListWidget::itemChanged, [this] { EntryTicked(xchOznObr); });

    on(btnVybAudio, &QPushButton::clicked, [this] { AddFiles(chboxAudio, xchOznAudio, false); });
    on(SpeedButton1, &QToolButton::clicked, [this] { SpeedButton1Click(); });
    on(sbtnStop, &QToolButton::clicked, [this] { StopClick(); });
    on(sbtnDelAudio, &QToolButton::clicked, [this] { RemoveSelected(chboxAudio); });
    on(sbtnDelAudioVse, &QToolButton::clicked, [this] { RemoveAll(chboxAudio); });
    on(sbtnOznAudio, &QToolButton::clicked, [this] { PopUpAt(pmOznAudio, sbtnOznAudio); });
    on(actOznVseAudio, &QAction::triggered, [this] { MarkAll(chboxAudio, xchOznAudio, true); });
    on(actOdznVseAudio, &QAction::triggered, [this] { MarkAll(chboxAudio, xchOznAudio, false); });
    on(xchOznAudio, &QCheckBox::toggled,
       [this] { AutoPickClick(chboxAudio, xchOznAudio->isChecked()); });
    on(chboxAudio, &QListWidget::itemChanged, [this] { EntryTicked(xchOznAudio); });
}

// Must run before exec: it keeps the background for later message dialogs and selects each control
// from the configuration file, using each key's DefaultInSettingsDialog read.
void TNastavPrgF::Fill(const QImage& background)
{
    background_ = background;
    const TIniFile ini(ConfigFilePath());
    auto read = [&ini](const TIntRead& key) { return ReadSetting(ini, key); };
    if (read(Keys::GameKind::DefaultInSettingsDialog) != 0)
        rbDruh2->setChecked(true);
    else
        rbDruh1->setChecked(true);
    if (read(Keys::AgainstComputer::DefaultInSettingsDialog) != 0)
        rbProti1->setChecked(true);
    else
        rbProti2->setChecked(true);
    cmbSKym->setCurrentIndex(ShownIndex(cmbSKym, read(Keys::Level::DefaultInSettingsDialog)));
    // WriteSettings stores this value back unchanged, since the dialog has no control for it; a
    // stored 5 becomes 3 and 0 becomes 1.
    playerCount_ = qBound(1, read(Keys::PlayerCount::DefaultInSettingsDialog), 3);
    cmbObrPocet->setCurrentIndex(
        ShownIndex(cmbObrPocet, read(Keys::PictureLayout::DefaultInSettingsDialog)));
    // setValue clamps to the box's range of 1..30, so a stored 0 shows as 1.
    seDelkaObr->setValue(read(Keys::PictureShowSeconds::DefaultInSettingsDialog));
    cmbAudioPocet->setCurrentIndex(
        ShownIndex(cmbAudioPocet, read(Keys::SoundLayout::DefaultInSettingsDialog)));
    seDelkaAudio->setValue(read(Keys::ExcerptSeconds::DefaultInSettingsDialog));
    // Only a stored 1 ticks the box; any other value leaves it unticked.
    xchRunApp->setChecked(read(Keys::FullScreenStart::DefaultInSettingsDialog) == 1);
    // A tick set here emits toggled, and AutoPickClick then clears the marks of that box's list.
    xchOznObr->setChecked(read(Keys::AutoPickPictures::DefaultInSettingsDialog) == 1);
    xchOznAudio->setChecked(read(Keys::AutoPickSongs::DefaultInSettingsDialog) == 1);

    // The radio buttons set above may have switched the page through their toggled handlers; this
    // puts the picture page in front every time.
    PageControl1->setCurrentWidget(TabSheet1);
    // The song list always opens with the marks it was saved with.
    LoadList(chboxAudio, kOwnSongSet);
}

// Mirrors Fill: the first radio button of each pair is stored as 0 and the other as 1. Both source
// keys are always written as 1. It runs only after the dialog has closed with OK.
void TNastavPrgF::WriteSettings() const
{
    TIniFile ini(ConfigFilePath());
    auto write = [&ini](const TIntKey& key, int value) { WriteSetting(ini, key, value); };
    write(Keys::GameKind::Key, rbDruh1->isChecked() ? 0 : 1);
    write(Keys::AgainstComputer::Key, rbProti2->isChecked() ? 0 : 1);
    // currentIndex is -1 when ShownIndex left the box with no selection.
    write(Keys::Level::Key, cmbSKym->currentIndex());
    write(Keys::PlayerCount::Key, playerCount_);
    write(Keys::PictureLayout::Key, cmbObrPocet->currentIndex());
    write(Keys::PictureShowSeconds::Key, NumberBoxValue(seDelkaObr));
    write(Keys::PictureSource::Key, 1);
    write(Keys::SoundLayout::Key, cmbAudioPocet->currentIndex());
    write(Keys::ExcerptSeconds::Key, NumberBoxValue(seDelkaAudio));
    write(Keys::SongSource::Key, 1);
    write(Keys::FullScreenStart::Key, xchRunApp->isChecked() ? 1 : 0);
    write(Keys::AutoPickPictures::Key, xchOznObr->isChecked() ? 1 : 0);
    write(Keys::AutoPickSongs::Key, xchOznAudio->isChecked() ? 1 : 0);
}

// Keeps the list's row order and takes each path from kPathRole rather than from the shown name.
std::vector<TMediaEntry> TNastavPrgF::ListEntries(const QListWidget* list)
{
    std::vector<TMediaEntry> entries;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        entries.push_back({item->data(kPathRole).toString(), item->checkState() == Qt::Checked});
    }
    return entries;
}

// Delete in either list removes its current row and is consumed; every other key, and Delete
// elsewhere, passes on.
bool TNastavPrgF::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (watched == chboxObr || watched == chboxAudio) {
            auto* list = static_cast<QListWidget*>(watched);
            Guarded([this, list] { RemoveSelected(list); });
            return true;
        }
    }
    return TModalDialog::eventFilter(watched, event);
}

void TNastavPrgF::keyPressEvent(QKeyEvent* event)
{
    // Esc does not throw away what the family has set up; "Zpět" and the close box do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    TModalDialog::keyPressEvent(event);
}

// Replaces the list's whole content with the stored set. filling_ stays set throughout, so items
// added here cannot untick the auto-pick box.
void TNastavPrgF::LoadList(QListWidget* list, int set)
{
    if (!tblPisne) // the lists cannot be used: they stay empty
        return;
    const std::vector<TMediaEntry> entries = LoadMediaList(*tblPisne, set);
    filling_ = true;
    list->clear();
    for (const TMediaEntry& entry : entries)
        AppendEntry(list, entry.path, entry.marked);
    filling_ = false;
}

// Saves and restores filling_ so it works both inside LoadList, where the flag is already set, and
// alone from AddFiles, where it goes from false to true and back.
void TNastavPrgF::AppendEntry(QListWidget* list, const QString& path, bool marked)
{
    const bool wasFilling = filling_;
    filling_ = true;
    auto* item = new QListWidgetItem(NameOfPath(path));
    item->setData(kPathRole, path);
    item->setToolTip(path);
    // Can be ticked and selected, but no edit flag is set, so the shown name cannot be edited in
    // place.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(marked ? Qt::Checked : Qt::Unchecked);
    list->addItem(item);
    filling_ = wasFilling;
}

// Changes every mark under filling_, so the itemChanged emitted for each item leaves the auto-pick
// box alone; the caller decides what happens to that box.
void TNastavPrgF::SetAllMarks(QListWidget* list, bool marked)
{
    const bool wasFilling = filling_;
    filling_ = true;
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(marked ? Qt::Checked : Qt::Unchecked);
    filling_ = wasFilling;
}

// Builds the counts from the controls and stops at the first failed check, leaving the dialog open
// with the focus on the layout list to change. Otherwise it saves both lists and closes with OK;
// the ini values are written later by ShowSettings.
void TNastavPrgF::Button1Click()
{
    SettingsCounts counts;
    counts.soundGame = rbDruh2->isChecked();
    counts.pictureCards = CardCountForLayout(cmbObrPocet->currentIndex());
    counts.autoPickPictures = xchOznObr->isChecked();
    counts.pictures = chboxObr->count();
    counts.markedPictures = CountMarked(chboxObr);
    counts.songCards = CardCountForLayout(cmbAudioPocet->currentIndex());
    counts.autoPickSongs = xchOznAudio->isChecked();
    counts.songs = chboxAudio->count();
    counts.markedSongs = CountMarked(chboxAudio);
    // For example, 12 picture cards, auto-pick off and 5 of 8 pictures marked: 12 ≠ 10, so the
    // dialog warns and focuses cmbObrPocet.
    const SettingsCheck check = CheckSettingsCounts(counts);
    if (!check.warning.isEmpty()) {
        ShowMessageDialog(background_, check.warning, 0);
        (check.focus == SettingsFocus::PictureLayout ? cmbObrPocet : cmbAudioPocet)->setFocus();
        return;
    }
    if (tblPisne) {
        // Songs are saved before pictures, so a failure on the songs skips the pictures too. The
        // dialog still closes with OK either way.
        try {
            SaveMediaList(*tblPisne, kOwnSongSet, ListEntries(chboxAudio));
            SaveMediaList(*tblPisne, kOwnPictureSet, ListEntries(chboxObr));
        } catch (const VoriziError& error) {
            // Said plainly, and the rest of the settings is still saved.
            ShowMessageDialog(background_,
                              QCoreApplication::translate(
                                  "Settings", "Seznamy vlastních obrázků a písní se nepodařilo "
                                              "uložit, ostatní nastavení se uloží.\n\n%1")
                                  .arg(error.Text()),
                              0);
        }
    }
    done(mrOk);
}

void TNastavPrgF::Button3Click()
{
    ShowHelpContext(3);
}

// Every accepted path is added marked, and duplicates are not checked, so one file can appear
// twice. The paths StorableMediaPath refuses are collected into a single message.
void TNastavPrgF::AddFiles(QListWidget* list, QCheckBox* autoPick, bool pictures)
{
    const QStringList chosen =
        ChooseFiles(this,
                    pictures ? QCoreApplication::translate("Settings", "Výběr obrázků")
                             : QCoreApplication::translate("Settings", "Výběr písní"),
                    pictures ? SettingsText(kPictureFilter) : SettingsText(kSongFilter));
    if (chosen.isEmpty())
        return;
    QStringList refused;
    for (const QString& path : chosen) {
        if (StorableMediaPath(path))
            AppendEntry(list, path, true);
        else
            refused << path;
    }
    // Runs even when every file was refused; unticking calls AutoPickClick with false, which keeps
    // the marks just set.
    autoPick->setChecked(false);
    if (!refused.isEmpty())
        ShowMessageDialog(background_,
                          QCoreApplication::translate(
                              "Settings", "Soubor nelze přidat, jeho složka nebo název je delší "
                                          "než %1 znaků: ")
                                  .arg(kMediaPathPartLength) +
                              refused.join(QStringLiteral(", ")),
                          0);
}

void TNastavPrgF::RemoveSelected(QListWidget* list)
{
    const int row = list->currentRow();
    // currentRow is -1 when no row is current, and then nothing is removed.
    if (list->count() == 0 || row < 0)
        return;
    delete list->takeItem(row);
}

void TNastavPrgF::RemoveAll(QListWidget* list)
{
    // Drops every entry with its mark; the auto-pick box keeps its state.
    list->clear();
}

// Sets the marks quietly, then unticks auto-pick once, since marks set by hand now decide the
// choice.
void TNastavPrgF::MarkAll(QListWidget* list, QCheckBox* autoPick, bool marked)
{
    SetAllMarks(list, marked);
    autoPick->setChecked(false);
}

void TNastavPrgF::PopUpAt(QMenu* menu, QToolButton* button)
{
    // Opens 5 pixels right of and 10 pixels below the button's centre, in screen coordinates.
    menu->popup(button->mapToGlobal(button->rect().center() + QPoint(5, 10)));
}

// A mark changed by hand means the user is choosing, so auto-pick is turned off; the changes made
// while filling_ is set are ignored.
void TNastavPrgF::EntryTicked(QCheckBox* autoPick)
{
    if (!filling_)
        autoPick->setChecked(false);
}

// Ticking clears all marks under filling_, so EntryTicked does not untick the box again; unticking
// changes nothing.
void TNastavPrgF::AutoPickClick(QListWidget* list, bool ticked)
{
    if (ticked)
        SetAllMarks(list, false);
}

// Shows the current picture scaled for the screen; with no current row, a missing file, or an
// unreadable picture, nothing happens.
void TNastavPrgF::SpeedButton3Click()
{
    const int row = chboxObr->currentRow();
    if (chboxObr->count() == 0 || row < 0)
        return;
    const QString path = chboxObr->item(row)->data(kPathRole).toString();
    if (!QFileInfo(path).isFile())
        return;
    const QScreen* shown = screen();
    // Uses the full screen height, not the available one, both as the decoding bound and for
    // PreviewSize.
    const int screenHeight = shown ? shown->geometry().height() : kDesignedHeight;
    // The arrow cursor comes back whether decoding worked or threw, since the catch lets the
    // method go on.
    setCursor(Qt::WaitCursor);
    QImage picture;
    try {
        // Decoded only as large as the preview can show it: a big photo stays quick.
        picture = LoadPictureFile(path, QSize(screenHeight, screenHeight));
    } catch (const std::exception&) {
        // A picture that cannot be read is simply not shown.
    }
    setCursor(Qt::ArrowCursor);
    if (picture.isNull())
        return;
    // The size rule looks at the picture's own size, not at the size it was decoded at.
    QSize original = QImageReader(path).size();
    // When the file header gives no usable size, the decoded size stands in for it.
    if (!original.isValid() || original.isEmpty())
        original = picture.size();
    // PreviewSize gets the picture's own dimensions and the screen height, and ShowPreview draws
    // the decoded image at that size.
    const QSize size = PreviewSize(original, screenHeight);
    ShowPreview(size.width(), size.height(), picture);
}

// Plays the current song from its stored path; the file name is set before Open, and the stop
// button is enabled only once a song has been started.
void TNastavPrgF::SpeedButton1Click()
{
    const int row = chboxAudio->currentRow();
    if (chboxAudio->count() == 0 || row < 0)
        return;
    const QString path = chboxAudio->item(row)->data(kPathRole).toString();
    if (!QFileInfo(path).isFile())
        return;
    MediaPlayer1.FileName = path;
    MediaPlayer1.Open();
    MediaPlayer1.Play();
    sbtnStop->setEnabled(true);
}

// Stops the player but leaves the stop button enabled.
void TNastavPrgF::StopClick()
{
    MediaPlayer1.Stop();
}

// Builds, fills, centres and runs the dialog modally; the lists have already been saved by
// Button1Click before the ini values are written here.
int ShowSettings(const QImage& background)
{
    TNastavPrgF dialog;
    dialog.Fill(background);
    CentreOnScreen(&dialog);
    const int result = dialog.exec();
    // Any result other than OK, including the close box, is reported as mrCancel and writes
    // nothing to the ini.
    if (result != mrOk)
        return mrCancel;
    dialog.WriteSettings();
    return mrOk;
}
