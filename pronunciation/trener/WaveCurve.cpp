/*
 * Turns recordings into chart samples: a wave file read at its fixed header offsets, or the speech
 * library's waveform, is scaled for drawing by NormaliseCurve, and SampleRateOf gives samples per
 * second from a duration.
 */
#include "pronunciation/trener/WaveCurve.h"

#include "speechlib/Fonetra.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

bool ReadWaveCurve(const QString& file, Curve& curve, int& rateHz)
{
    QFile wave(file);
    if (!wave.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = wave.read(44);
    if (header.size() < 44)
        return false;
    const auto* h = reinterpret_cast<const uchar*>(header.constData());
    // Canonical header offsets: 34 holds bits per sample, 40 the data length and 24 the sample
    // rate.
    const int bits = qFromLittleEndian<quint16>(h + 34);
    if (bits != 8 && bits != 16)
        return false;
    const quint32 dataBytes = qFromLittleEndian<quint32>(h + 40);
    // Capped by what follows the header: a declared 1,000,000 bytes in a file of 844 bytes reads
    // 800.
    const QByteArray data = wave.read(std::min<qint64>(dataBytes, wave.size() - 44));
    const auto* d = reinterpret_cast<const uchar*>(data.constData());
    Curve samples;
    if (bits == 8) {
        samples.resize(data.size());
        for (qsizetype i = 0; i < data.size(); ++i)
            samples[i] = static_cast<std::int16_t>((int(d[i]) - 128) * 256);
    } else {
        // An odd trailing byte is dropped.
        samples.resize(data.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = qFromLittleEndian<qint16>(d + 2 * i);
    }
    rateHz = static_cast<int>(qFromLittleEndian<quint32>(h + 24));
    curve = std::move(samples);
    return true;
}

int NormaliseCurve(Curve& curve)
{
    int peak = 0;
    for (std::int16_t v : curve)
        peak = std::max(peak, std::abs(int(v)));
    if (peak == 0)
        return 0;
    for (std::int16_t& v : curve)
        v = static_cast<std::int16_t>(int(v) * 48 / peak);
    return peak;
}

Curve LearnerCurveFromLibrary()
{
    const std::uint32_t values = VX_N4_WaveCount() / 2;
    Curve curve;
    curve.reserve(values);
    for (std::uint32_t i = 0; i < values; ++i) {
        const std::int16_t* sample = VX_P32_WaveformOffset(i);
        if (sample == nullptr)
            break;
        curve.push_back(*sample);
    }
    return curve;
}

int SampleRateOf(std::uint32_t samples, std::uint32_t timeMs)
{
    // Computed in 64 bits so that samples * 1000 cannot overflow; 16000 samples over 1000 ms give
    // 16000.
    return timeMs == 0 ? 0 : static_cast<int>(std::uint64_t(samples) * 1000 / timeMs);
}
