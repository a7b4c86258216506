// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/UkazAudio.h"

#include "dialogs/DialogParts.h"
#include "dialogs/WebCommands.h"
#include "look/Themes.h"
#include "platform/Accessible.h"
#include "platform/Error.h"
#include "platform/ErrorGuard.h"
#include "platform/Folders.h"
#include "platform/PathCase.h"
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

TLinkLabel::TLinkLabel(const QString& caption, const QString& target, QWidget* parent)
    : QLabel(caption, parent), Target(target)
{
    SetAccessibleRole(this, QAccessible::Link);
    SetAccessiblePress(this);
    // Target is read when the click happens, so a target changed after construction is the one
    // that opens.
    connect(this, &TLinkLabel::Clicked, this, [this] { ShellOpen(Target); });
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // TabFocus lets the link take focus only through the keyboard; a mouse click does not focus
    // it.
    setFocusPolicy(Qt::TabFocus);
    QFont linkFont = font();
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    setFont(linkFont);
    setAccessibleDescription(target);
    setToolTip(target);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press counts only if the left button is released inside the label, so dragging off the
    // link before releasing cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}

void TLinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        emit Clicked();
        return;
    }
    // Keys other than Return, Enter and Space get the label's normal handling.
    QLabel::keyPressEvent(event);
}

QStringList BuiltInSongTitles()
{
    return {QCoreApplication::translate("Songs", "Skákal pes přes oves"),
            QCoreApplication::translate("Songs", "Kočka leze dírou"),
            QCoreApplication::translate("Songs", "Pec nám spadla"),
            QCoreApplication::translate("Songs", "Prší, prší"),
            QCoreApplication::translate("Songs", "Ovčáci, čtveráci"),
            QCoreApplication::translate("Songs", "Narodil se Kristus Pán"),
            QCoreApplication::translate("Songs", "Holka modrooká"),
            QCoreApplication::translate("Songs", "Běží liška k Táboru"),
            QCoreApplication::translate("Songs", "Když jsem já sloužil"),
            QCoreApplication::translate("Songs", "Ach synku, synku")};
}

QString BuiltInSongPath(int number)
{
    // Song 3, for example, becomes GameFilesFolder() + "audio/A3.mp3" before it is resolved.
    return ResolvePathIgnoringCase(GameFilesFolder() + QStringLiteral("audio/A%1.mp3").arg(number));
}

namespace {
QFont BoldFont(int pixels)
{
    QFont font = DialogFont();
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// The player's troubles with a song are no business of the list: the song just does not play.
void IgnoringErrors(const std::function<void()>& step)
{
    // Only VoriziError is swallowed; any other exception still reaches the caller.
    try {
        step();
    } catch (const VoriziError&) {
    }
}
} // namespace

TUkazAudioF::TUkazAudioF(QWidget* parent)
    : TThemedDialog(parent, QStringLiteral("UkazAudioF"),
                    QCoreApplication::translate("SongList", "Seznam písní"), QSize(290, 350),
                    QStringLiteral("Panel1"), QStringLiteral("Image1"))
{
    Panel1 = Ground();
    Image1 = Background();

    // The no-break space keeps the two words of the program name together on one line when the
    // text wraps.
    Label5 = new QLabel(QCoreApplication::translate("SongList",
                                                    "Seznam písní, které jsou použity v programu "
                                                    "„Rodinné\u00A0vorizi“"),
                        Panel1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(12, 8, 270, 40);
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label5->setWordWrap(true);
    Label5->setFont(BoldFont(14));

    Label1 = new TLinkLabel(QCoreApplication::translate("SongList", "Skupina „Dudlanci“"),
                            Web::BandSongsPage, Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(23, 69);
    // adjustSize shrinks the label to its caption, so only the text itself reacts to the mouse.
    Label1->adjustSize();

    ListBox1 = new QListWidget(Panel1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(22, 92, 247, 201);
    ListBox1->setAccessibleName(QCoreApplication::translate("SongList", "Seznam písní"));
    const QStringList titles = BuiltInSongTitles();
    // Rows are numbered from 1, so row r shows song r + 1, which is the number ListBox1Click
    // passes to LoadSong.
    for (int n = 1; n <= titles.size(); ++n)
        ListBox1->addItem(QStringLiteral("%1. ").arg(n) + titles[n - 1]);
    // The empty last row sits at index 10, after the ten titles, so choosing it calls
    // LoadSong(11). Any failure to open that path is swallowed like any other song's.
    ListBox1->addItem(QString());
    // The empty line stays empty to the eye; a screen reader says what it is.
    ListBox1->item(ListBox1->count() - 1)
        ->setData(Qt::AccessibleTextRole, QCoreApplication::translate("SongList", "Žádná píseň"));
    // currentRowChanged also fires with −1 when the current row is cleared; ListBox1Click ignores
    // that case.
    connect(ListBox1, &QListWidget::currentRowChanged, this,
            [this](int row) { Guarded([this, row] { ListBox1Click(row); }); });

    Label3 = new QLabel(QCoreApplication::translate("SongList", "Přehrát píseň"), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(BoldFont(11));
    Label3->move(31, 308);
    Label3->adjustSize();

    MediaPlayer1Buttons = new QWidget(Panel1);
    MediaPlayer1Buttons->setObjectName(QStringLiteral("MediaPlayer1Buttons"));
    MediaPlayer1Buttons->setGeometry(139, 300, 57, 30);
    auto* row = new QHBoxLayout(MediaPlayer1Buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    btnPlay = new QToolButton(MediaPlayer1Buttons);
    btnPlay->setObjectName(QStringLiteral("btnPlay"));
    btnPlay->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    btnPlay->setToolTip(QCoreApplication::translate("SongList", "Přehrát"));
    btnPlay->setAccessibleName(QCoreApplication::translate("SongList", "Přehrát"));
    btnStop = new QToolButton(MediaPlayer1Buttons);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    btnStop->setToolTip(QCoreApplication::translate("SongList", "Zastavit"));
    btnStop->setAccessibleName(QCoreApplication::translate("SongList", "Zastavit"));
    // Both buttons are fixed at 28×30 with 1 pixel between them, which fills the 57×30 strip
    // exactly.
    for (QToolButton* button : {btnPlay, btnStop}) {
        button->setFixedSize(28, 30);
        row->addWidget(button);
    }
    connect(btnPlay, &QToolButton::clicked, this,
            [this] { Guarded([this] { MediaPlayer1Click(true); }); });
    connect(btnStop, &QToolButton::clicked, this,
            [this] { Guarded([this] { MediaPlayer1Click(false); }); });

    // Timer1 is the timer that ends an excerpt: kSongListExcerptMs sets its 9500 ms and OnTimer
    // runs Timer1Timer when it fires.
    Timer1 = new TTimer(this, kSongListExcerptMs);
    Timer1->OnTimer = [this] { Timer1Timer(); };

    // Yellow is the designed text colour over the background picture; Dress replaces it only for
    // theme 0.
    for (QLabel* label : {Label5, static_cast<QLabel*>(Label1), Label3})
        SetTextColor(label, Qt::yellow);
}

void TUkazAudioF::Dress(int theme, const QImage& background)
{
    // The picture is always stretched over the whole list, whatever the theme.
    DressBackground(theme, background, true);
    if (theme == 0) {
        // No picture behind the texts here: yellow on the plain window would not be read.
        for (QLabel* label : {Label5, static_cast<QLabel*>(Label1), Label3})
            SetTextColor(label, Qt::black);
    } else if (theme >= 1 && theme <= 5) {
        // For themes 1 to 5 the link is set to yellow again; Label5 and Label3 keep the yellow
        // from the constructor.
        SetTextColor(Label1, Qt::yellow);
    }
}

void TUkazAudioF::LoadSong(int number)
{
    MediaPlayer1.FileName = BuiltInSongPath(number);
    IgnoringErrors([this] { MediaPlayer1.Open(); });
}

void TUkazAudioF::ListBox1Click(int row)
{
    if (row < 0)
        return;
    // The current song is stopped before another file is loaded.
    IgnoringErrors([this] { MediaPlayer1.Stop(); });
    LoadSong(row + 1);
}

void TUkazAudioF::MediaPlayer1Click(bool play)
{
    // A timer that runs keeps its schedule: pressing Play again starts the song afresh but
    // does not lengthen the excerpt.
    Timer1->SetEnabled(true);
    // Close and then Open give each press a freshly opened file. Only Open's errors are swallowed
    // here.
    MediaPlayer1.Close();
    IgnoringErrors([this] { MediaPlayer1.Open(); });
    if (play) {
        MediaPlayer1.Rewind();
        MediaPlayer1.Play();
    } else {
        MediaPlayer1.Stop();
    }
}

void TUkazAudioF::Timer1Timer()
{
    // The timer switches itself off, so each excerpt ends only once, until the next press of a
    // player button.
    Timer1->SetEnabled(false);
    IgnoringErrors([this] { MediaPlayer1.Stop(); });
}

void TUkazAudioF::done(int result)
{
    // The timer is stopped before the song is closed, so no excerpt end arrives for a closed
    // player.
    Timer1->SetEnabled(false);
    MediaPlayer1.Close();
    TModalDialog::done(result);
}

bool ShowSongList(const QImage& background)
{
    TUkazAudioF window;
    // The timer stays off until Play or Stop is first pressed.
    window.Timer1->SetEnabled(false);
    window.Dress(ReadThemeNumber(), background);
    // Song 1 is loaded ready and silent before the window opens.
    window.LoadSong(1);
    CentreOnScreen(&window);
    return window.exec() == mrOk;
}
