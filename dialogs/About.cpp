// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/About.h"

#include "dialogs/DialogParts.h"
#include "dialogs/WebCommands.h"
#include "look/Themes.h"
#include "platform/ErrorGuard.h"
#include "platform/FileVersion.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

namespace {
// The x of the headings column. MakeRoomForHeadings tells a heading from other labels by this
// exact x.
constexpr int kHeadingLeft = 36;
// The x of the values column. MakeRoomForHeadings moves every label at or right of it.
constexpr int kValueLeft = 196;

// Starts from the dialog font and sets the size in pixels, so the layout's pixel offsets keep to
// the text.
QFont TextFont(int pixels, bool bold)
{
    QFont font = DialogFont();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Plain text keeps a translation's "<" or "&" literal. adjustSize after the font makes the width
// fit the text, which RightOf relies on to chain the next item.
QLabel* Text(QWidget* parent, const QString& text, int left, int top, const QColor& color,
             bool bold = false, int pixels = 11)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(TextFont(pixels, bold));
    label->move(left, top);
    label->adjustSize();
    SetTextColor(label, color);
    return label;
}

QLabel* Heading(QWidget* parent, const QString& text, int top)
{
    return Text(parent, text, kHeadingLeft, top, Qt::yellow, true);
}

QLabel* Value(QWidget* parent, const QString& text, int top, int left = kValueLeft)
{
    return Text(parent, text, left, top, Qt::white);
}

// The font is set bold first, then read back and underlined, so both show. adjustSize comes last
// so the width covers the bold, underlined caption.
TLinkLabel* Link(QWidget* parent, const char* name, const QString& caption, const QString& target,
                 int left, int top)
{
    auto* link = new TLinkLabel(caption, target, parent);
    link->setObjectName(QString::fromLatin1(name));
    link->setFont(TextFont(11, true) /* bold */);
    QFont underlined = link->font();
    underlined.setUnderline(true);
    link->setFont(underlined);
    link->move(left, top);
    link->adjustSize();
    SetTextColor(link, Qt::yellow);
    return link;
}

// The right edge in the parent's coordinates, used to place an item straight after another on the
// same row.
int RightOf(const QWidget* widget)
{
    return widget->x() + widget->width();
}

// The values stand in a column at kValueLeft, right of the headings. A heading of a longer
// language than Czech may reach into that column: then the values of the window move right
// just as far as needed. Czech keeps the designed column.
void MakeRoomForHeadings(QWidget* panel)
{
    // Only labels at kHeadingLeft narrower than 220 px (kValueLeft - kHeadingLeft + 60) count as
    // headings. Wide labels at that x, such as the wrapped notice, span the whole line and are
    // left out.
    int headingsRight = 0;
    for (const QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->x() == kHeadingLeft && label->width() < kValueLeft - kHeadingLeft + 60)
            headingsRight = qMax(headingsRight, RightOf(label));
    // Keeps a 2 px gap after the widest heading. For example, a heading ending at x 230 gives a
    // shift of 230 + 2 - 196 = 36, and every label from x 196 on moves 36 px right.
    const int shift = headingsRight + 2 - kValueLeft;
    if (shift <= 0)
        return;
    for (QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->x() >= kValueLeft)
            label->move(label->x() + shift, label->y());
}
} // namespace

// A size below 1 gives an empty image rather than painting onto nothing.
QImage ListenGlyph(int size)
{
    if (size < 1)
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    // The half-pixel inset puts the outline on pixel centres so it is not clipped at the edges.
    // The corner radius is 20% of the side, 9.6 px at size 48.
    tile.addRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), size * 0.2, size * 0.2);
    painter.fillPath(tile, ColorFromValue(kDesignedPanelColor));
    // The pen grows with the tile, 2 px at size 48, and never drops below 1 px.
    painter.setPen(QPen(QColor(0x00, 0x00, 0x80), qMax(1.0, size / 24.0)));
    painter.drawPath(tile);
    QFont noteFont(QStringLiteral("DejaVu Sans"));
    // The note is 70% of the tile, 33 px at size 48; qMax keeps tiny sizes at least 1 px.
    noteFont.setPixelSize(qMax(1, size * 7 / 10));
    noteFont.setBold(true);
    painter.setFont(noteFont);
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("♫"));
    return image;
}

TAboutF::TAboutF(QWidget* parent)
    : TThemedDialog(parent, QStringLiteral("AboutF"),
                    QCoreApplication::translate("About", "O programu Rodinné vorizi"),
                    QSize(556, 465), QStringLiteral("Panel2"), QStringLiteral("img"))
{
    // The base dialog builds the ground and background under the names given above; the members
    // here only point at them.
    Panel2 = Ground();
    img = Background();
    // Auto-fill with a navy window colour paints the ground wherever no picture covers it.
    Panel2->setAutoFillBackground(true);
    QPalette navy = Panel2->palette();
    navy.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    Panel2->setPalette(navy);

    auto* maker = Text(Panel2, QCoreApplication::translate("About", "Tým Rodinné vorizi uvádí"), 0,
                       14, Qt::white);
    maker->setObjectName(QStringLiteral("lblMaker"));
    // Spanning the full window width, with centred alignment, puts the line in the middle
    // regardless of translation length.
    maker->setGeometry(0, 14, width(), maker->height());
    maker->setAlignment(Qt::AlignHCenter);

    uloha = new QLabel(QStringLiteral("Rodinné vorizi"), Panel2);
    uloha->setObjectName(QStringLiteral("uloha"));
    uloha->setGeometry(156, 35, 305, 29);
    uloha->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont nameFont(QStringLiteral("Liberation Serif"));
    nameFont.setPixelSize(24);
    nameFont.setBold(true);
    uloha->setFont(nameFont);
    SetTextColor(uloha, Qt::yellow);
    // Centred over the window, as the texts around it are.
    uloha->move((width() - uloha->width()) / 2, uloha->y());

    verze = new QLabel(QCoreApplication::translate("About", "Verze "), Panel2);
    verze->setObjectName(QStringLiteral("verze"));
    verze->setTextFormat(Qt::PlainText);
    // A fixed 129 px box, centred by the window's width; ShowVersion later fills in the text.
    verze->setGeometry((width() - 129) / 2, 66, 129, 16);
    verze->setAlignment(Qt::AlignHCenter);
    verze->setFont(TextFont(13, false));
    SetTextColor(verze, Qt::white);

    // Rows are 17 px apart; continuation lines, such as the seasonal sets below, use 15 px.
    int top = 96;
    constexpr int step = 17;
    Heading(Panel2, QCoreApplication::translate("About", "Autor:"), top);
    Value(Panel2, QCoreApplication::translate("About", "tým Rodinné vorizi"), top);

    top += step;
    Heading(Panel2, QCoreApplication::translate("About", "Grafické zpracování:"), top);
    Value(Panel2,
          QCoreApplication::translate("About", "karty, ruby, odznaky a pozadí – vlastní kresba"),
          top);

    top += step;
    Heading(Panel2, QCoreApplication::translate("About", "Obrázky lotara: "), top);
    auto* childrenSet =
        Value(Panel2, QCoreApplication::translate("About", "Dětské vorizi – "), top);
    // The link starts where the value text ends, so both read as one line.
    Label14 = Link(Panel2, "Label14", QStringLiteral("github.com/googlefonts/noto-emoji"),
                   Web::EmojiArtworkPage, RightOf(childrenSet), top);
    for (const QString& set : {QCoreApplication::translate("About", "- Adventní vorizi"),
                               QCoreApplication::translate("About", "- Vánoční vorizi"),
                               QCoreApplication::translate("About", "- Velikonoční vorizi")}) {
        top += 15;
        Value(Panel2, set, top);
    }

    top += step + 2;
    Heading(Panel2, QCoreApplication::translate("About", "Obrázky malovali: "), top);
    auto* painted = Value(Panel2, QCoreApplication::translate("About", "emoji "), top);
    Label20 = Link(Panel2, "Label20", QStringLiteral("Noto Color Emoji"), Web::EmojiArtworkPage,
                   RightOf(painted), top);
    Value(Panel2, QCoreApplication::translate("About", " a vlastní kresba"), top, RightOf(Label20));

    // The licence of the emoji artwork asks for this notice, word for word.
    top += step;
    auto* notice = new QLabel(
        QCoreApplication::translate(
            "About", "Obrázky karet používají emoji Noto Color Emoji, © 2013–2017 Google Inc., "
                     "licence Apache 2.0 (https://www.apache.org/licenses/LICENSE-2.0). "
                     "Některé emoji jsou upravené (přebarvené, zmenšené, složené s kresbou)."),
        Panel2);
    notice->setObjectName(QStringLiteral("lblArtworkNotice"));
    notice->setTextFormat(Qt::PlainText);
    notice->setWordWrap(true);
    notice->setFont(TextFont(10, false));
    SetTextColor(notice, Qt::white);
    notice->setGeometry(kHeadingLeft, top, 484, 40);
    // Advances by the height the notice needs when wrapped at its width, plus 4 px. A translation
    // that wraps into more lines therefore pushes everything below further down.
    top += notice->heightForWidth(notice->width()) + 4;
    // The game is free software; its own pictures, songs and manual are free culture.
    auto* licence = Value(Panel2,
                          QCoreApplication::translate(
                              "About", "Licence: program GNU GPL 3 nebo novější, obrázky, písně a "
                                       "návod CC BY-SA 4.0"),
                          top, kHeadingLeft);
    licence->setObjectName(QStringLiteral("lblLicence"));
    top += 15;
    Value(Panel2, QCoreApplication::translate("About", "Licence obrázků emoji: "), top,
          kHeadingLeft);
    // The link sits at the values column, not after the text, so it lines up with the other
    // addresses.
    Label21 = Link(Panel2, "Label21", QStringLiteral("Apache License 2.0"), Web::ApacheLicencePage,
                   kValueLeft, top);

    top += step;
    // Remembered so the listen button can sit beside the songs, 4 px above their first row.
    const int songsTop = top;
    Heading(Panel2, QCoreApplication::translate("About", "Písně pro audio vorizi: "), top);
    Value(Panel2, QCoreApplication::translate("About", "lidové písně (volné dílo),"), top);
    top += 15;
    Value(Panel2, QCoreApplication::translate("About", "výběr písní skupiny „Dudlanci“,"), top);
    top += 15;
    Value(Panel2, QCoreApplication::translate("About", "úprava a zvuk: vlastní, bez nahrávek"),
          top);
    top += 15;
    Label24 = Link(Panel2, "Label24", QStringLiteral("dudlanci.example.org/web/pisnicky"),
                   Web::BandSongsPage, kValueLeft, top);

    top += step + 1;
    Heading(Panel2, QCoreApplication::translate("About", "Testování hry: "), top);
    Value(Panel2, QCoreApplication::translate("About", "rodiče a děti, kteří hru hráli"), top);

    top += step + 1;
    Heading(Panel2, QCoreApplication::translate("About", "E-mail:"), top);
    Label12 = Link(Panel2, "Label12", Web::MakerEmail, MakerMailAddress(), kValueLeft, top);

    top += step;
    Heading(Panel2, QCoreApplication::translate("About", "WWW:"), top);
    Label2 = Link(Panel2, "Label2", Web::MakerSite, Web::MakerHomePage, kValueLeft, top);
    // The download text starts 8 px after the home page link.
    auto* download = Value(Panel2, QCoreApplication::translate("About", "ke stažení: "), top,
                           RightOf(Label2) + 8);
    Label22 = Link(Panel2, "Label22", QStringLiteral("vorizi.example.org/vorizi/"),
                   Web::MakerDownloadPage, RightOf(download), top);
    // A longer word for "download" would push the address out of the window: it then takes the
    // line below, under the other addresses.
    if (RightOf(Label22) > Panel2->width() - 8) {
        download->move(kValueLeft, top + 15);
        Label22->move(RightOf(download), top + 15);
    }
    // Runs after every label, including a wrapped download line, has its final place.
    MakeRoomForHeadings(Panel2);

    SpeedButton1 = new QToolButton(Panel2);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(451, songsTop - 4, 32, 31);
    // The glyph is drawn at 48 px and shown at 26 px, so it is scaled down rather than up.
    SpeedButton1->setIcon(QIcon(QPixmap::fromImage(ListenGlyph(48))));
    SpeedButton1->setIconSize(QSize(26, 26));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setToolTip(QCoreApplication::translate("About", "Poslechněte si ukázky"));
    SpeedButton1->setAccessibleName(QCoreApplication::translate("About", "Poslechněte si ukázky"));
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { Guarded([this] { SpeedButton1Click(); }); });

    // Both a push button and a panel button close the window; Dress shows the one that suits the
    // theme.
    Button1 =
        AddPushButton(QStringLiteral("Button1"), QCoreApplication::translate("About", "&Zpět"),
                      QRect(241, 411, 75, 25), QCoreApplication::translate("About", "Zpět"));
    Panel1 = AddPanelButton(QStringLiteral("Panel1"), QCoreApplication::translate("About", "Zpět"),
                            QRect(246, 417, 65, 25));
    // The panel button takes the same keyboard mnemonic as the push button's "&Zpět" text.
    Panel1->TakeMnemonicOf(Button1->text());

    connect(Button1, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(Panel1, &TPanelButton::Clicked, this, [this] { done(mrOk); });
}

void TAboutF::ShowVersion(const QString& programFile)
{
    // Replaces the constructor's bare "Verze " with the translated word followed by the version
    // read from the given file.
    verze->setText(QCoreApplication::translate("About", "Verze ") + FileVersionString(programFile));
}

void TAboutF::Dress(int theme, const QImage& background)
{
    // Themes 0 and 4 leave the navy ground bare. The push button then becomes the default and
    // takes the focus.
    if (theme == 0 || theme == 4) {
        // The navy ground carries the yellow and white texts; theme 4's pale picture would not.
        img->hide();
        Panel1->hide();
        Button1->show();
        Button1->setDefault(true);
        Button1->setFocus();
    } else if (theme >= 1 && theme <= 5) {
        ShowBackground(background, theme == 1);
        DressButtons(theme, {Panel1}, {Button1});
        Panel1->setFocus();
    }
}

void TAboutF::SpeedButton1Click()
{
    // The list wears this window's picture: in the themes with a navy ground it is the
    // designed one, which this window keeps.
    ShowSongList(img->Picture());
}

void ShowAbout(const QImage& background, const QString& programFile)
{
    // The window lives on the stack and is destroyed when ShowAbout returns.
    TAboutF window;
    // The version is filled in and the theme applied before centring and the modal exec, so the
    // window first appears complete.
    window.ShowVersion(programFile);
    window.Dress(ReadThemeNumber(), background);
    CentreOnScreen(&window);
    window.exec();
}
