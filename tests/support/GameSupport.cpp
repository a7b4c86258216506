// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameSupport.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>

std::pair<int, int> PositionsOfPair(const TLotF& window, int pair)
{
    int first = 0;
    for (int i = 1; i <= window.CardCount; ++i)
        if (window.PairOfCard[size_t(i)] == pair) {
            if (first == 0)
                first = i;
            else
                return {first, i};
        }
    return {0, 0};
}

int PartnerOf(const TLotF& window, int position)
{
    const auto [first, second] = PositionsOfPair(window, window.PairOfCard[size_t(position)]);
    return first == position ? second : first;
}

std::pair<int, int> TwoDifferentCards(const TLotF& window)
{
    for (int i = 1; i <= window.CardCount; ++i)
        for (int j = i + 1; j <= window.CardCount; ++j)
            if (!window.Game.IsFound(i) && !window.Game.IsFound(j) &&
                window.PairOfCard[size_t(i)] != window.PairOfCard[size_t(j)])
                return {i, j};
    return {0, 0};
}

void WriteToneFile(const QString& path, double seconds, double frequency)
{
    const int rate = 22050;
    const int samples = int(rate * seconds);
    QByteArray data;
    data.reserve(samples * 2);
    for (int i = 0; i < samples; ++i) {
        const qint16 value = qToLittleEndian(qint16(6000 * std::sin(2 * M_PI * frequency * i / rate)));
        data.append(reinterpret_cast<const char*>(&value), 2);
    }
    auto le32 = [](quint32 v) {
        v = qToLittleEndian(v);
        return QByteArray(reinterpret_cast<const char*>(&v), 4);
    };
    auto le16 = [](quint16 v) {
        v = qToLittleEndian(v);
        return QByteArray(reinterpret_cast<const char*>(&v), 2);
    };
    const QByteArray wav = "RIFF" + le32(36 + quint32(data.size())) + "WAVEfmt " + le32(16) +
                           le16(1) + le16(1) + le32(rate) + le32(rate * 2) + le16(2) + le16(16) +
                           "data" + le32(quint32(data.size())) + data;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(wav);
}

void CopyBuiltInSongs(const QString& programFolder)
{
    QDir(programFolder).mkdir(QStringLiteral("audio"));
    for (int n = 1; n <= 10; ++n)
        QFile::copy(QStringLiteral(VORIZI_SOURCE_DIR "/assets/audio/A%1.mp3").arg(n),
                    programFolder + QStringLiteral("/audio/A%1.mp3").arg(n));
}

void DealForPeople(TLotF& window, int layout, const QStringList& names, bool pictureGame)
{
    window.PictureGame = pictureGame;
    window.SettingsGame = false;
    window.AgainstComputer = false;
    window.PlayerCount = int(names.size());
    for (int p = 1; p <= 4; ++p)
        window.PlayerName[size_t(p)] = p <= names.size() ? names[p - 1] : QString();
    window.Timer2Karta->SetInterval(pictureGame ? window.PictureShowMs : window.ExcerptMs);
    window.DealBoard(layout, true);
}
