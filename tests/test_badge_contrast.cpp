// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The names and counts on the score badges must be readable on every theme's badge pictures.
#include "app/Lot.h"
#include "look/frmGrafika.h"
#include "score/frmScore.h"
#include "support/TestFolders.h"

#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {
// Relative luminance of WCAG 2: the sRGB channels made linear, weighted by the eye's
// sensitivity.
double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb pixel)
{
    return 0.2126 * Linear(qRed(pixel)) + 0.7152 * Linear(qGreen(pixel)) +
           0.0722 * Linear(qBlue(pixel));
}

double ContrastRatio(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// What the text stands on: the mean luminance of the picture under the label. The badges are
// glossy gradients with a light frame two pixels wide. The darkest and the lightest single
// pixel under a label's rectangle lie in that frame or at the very edge of the gloss, where
// no letter stands, and the gradients of the blue badge (themes 0 and 1) and of the orange
// one span luminances (about 0.10 to 0.23 and 0.15 to 0.28) against which no colour at all
// reaches 4.5:1 at both ends; the worst pixel would judge the pictures, not the text colour.
// A letter's stroke crosses the gradient, and the eye sets it against the light mixed around
// it, so the mean is taken in linear light.
double MeanLuminance(const QImage& picture, const QRect& area)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area & image.rect();
    double sum = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            sum += Luminance(image.pixel(x, y));
    return sum / double(inside.width() * inside.height());
}

QColor TextColor(QLabel* label)
{
    label->ensurePolished();
    return label->palette().color(label->foregroundRole());
}
} // namespace

class TestBadgeContrast : public QObject {
    Q_OBJECT
private slots:
    void textStandsOutFromTheBadge_data();
    void textStandsOutFromTheBadge();
    void coloursFollowTheTurnAndTheTheme();
};

void TestBadgeContrast::textStandsOutFromTheBadge_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("onTurn");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QColor>("color");
    const QColor yellow(Qt::yellow);
    const QColor black(Qt::black);
    // The designed yellow stays where it reads well; every theme shares the orange badge of
    // the player on turn.
    QTest::newRow("theme 0, waiting") << 0 << false << "imgHrac1" << yellow;
    QTest::newRow("theme 0, on turn") << 0 << true << "imgHracAkt1" << black;
    QTest::newRow("theme 1, waiting") << 1 << false << "imgHrac1" << yellow;
    QTest::newRow("theme 1, on turn") << 1 << true << "imgHracAkt1" << black;
    QTest::newRow("theme 2, waiting") << 2 << false << "imgHrac2" << yellow;
    QTest::newRow("theme 2, on turn") << 2 << true << "imgHracAkt1" << black;
    QTest::newRow("theme 3, waiting") << 3 << false << "imgHrac3" << yellow;
    QTest::newRow("theme 3, on turn") << 3 << true << "imgHracAkt1" << black;
    QTest::newRow("theme 4 (light), waiting") << 4 << false << "imgHrac4" << black;
    QTest::newRow("theme 4 (light), on turn") << 4 << true << "imgHracAkt1" << black;
    QTest::newRow("theme 5, waiting") << 5 << false << "imgHrac5" << yellow;
    QTest::newRow("theme 5, on turn") << 5 << true << "imgHracAkt1" << black;
}

void TestBadgeContrast::textStandsOutFromTheBadge()
{
    QFETCH(int, theme);
    QFETCH(bool, onTurn);
    QFETCH(QString, picture);
    QFETCH(QColor, color);
    TestFolders folders;
    folders.WriteIni("[Vorizi]\r\nMotiv=" + QByteArray::number(theme) + "\r\n");
    const TFrame1 holder;
    const QImage background = holder.Picture(picture);
    QVERIFY(!background.isNull());

    TfrmScoreF badge;
    badge.SetName(QStringLiteral("Bohumila"));
    badge.SetCount(28); // the widest count reaches furthest towards the frame
    badge.SetOnTurn(onTurn, background);
    QCOMPARE(background.size(), badge.size()); // drawn one to one

    for (QLabel* label : {badge.lblJmeno, badge.lblUhod}) {
        QCOMPARE(TextColor(label), color);
        const double text = Luminance(color.rgb());
        const double ratio = ContrastRatio(text, MeanLuminance(background, label->geometry()));
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                              .arg(label->objectName(), picture)
                                              .arg(ratio, 0, 'f', 2)));
    }
}

void TestBadgeContrast::coloursFollowTheTurnAndTheTheme()
{
    TestFolders folders;
    folders.WriteIni("[Vorizi]\r\nMotiv=3\r\n");
    TLotF window;
    window.PlayerCount = 2;
    window.PlayerName = {QString(), QStringLiteral("Eva"), QStringLiteral("Adam"), QString(),
                         QString()};
    window.DealBoard(0, true);
    QCOMPARE(TextColor(window.Badge[1]->lblJmeno), QColor(Qt::black)); // on turn
    QCOMPARE(TextColor(window.Badge[2]->lblJmeno), QColor(Qt::yellow));

    window.ShowScoreAndNext(1, 0); // Eva misses
    QCOMPARE(TextColor(window.Badge[1]->lblJmeno), QColor(Qt::yellow));
    QCOMPARE(TextColor(window.Badge[1]->lblUhod), QColor(Qt::yellow));
    QCOMPARE(TextColor(window.Badge[2]->lblJmeno), QColor(Qt::black));

    // The light theme, saved and applied as its dialog does, then Adam misses.
    folders.WriteIni("[Vorizi]\r\nMotiv=4\r\n");
    window.ApplyTheme(4);
    window.ShowScoreAndNext(2, 0);
    for (int p : {1, 2}) {
        QCOMPARE(TextColor(window.Badge[size_t(p)]->lblJmeno), QColor(Qt::black));
        QCOMPARE(TextColor(window.Badge[size_t(p)]->lblUhod), QColor(Qt::black));
    }
}

QTEST_MAIN(TestBadgeContrast)
#include "test_badge_contrast.moc"
