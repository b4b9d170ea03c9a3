// Audio messages: the conversion to the call box's WAV form, and choosing,
// checking and previewing a message on the configure page.
#include "answeringdialogs.h"
#include "findchild.h"
#include "config/audioconverter.h"
#include "config/page/configurecallbox.h"
#include "environmentsetting.h"
#include "logcapture.h"
#include "modalcloser.h"
#include "ui/style.h"
#include "usercache.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace {

constexpr int kTail = 8192;            // the silence that closes every converted file
constexpr int kLimit = 228864;         // the largest data size the page accepts
constexpr int kBytesPerSecond = 22050; // 11025 samples of 16 bits
constexpr double kPi = 3.14159265358979323846;

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray expectedHeader(quint32 rate, quint16 channels, quint16 bits, quint32 dataSize)
{
    return "RIFF" + le32(dataSize + 36) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(channels) + le32(rate)
           + le32(rate * channels * bits / 8) + le16(quint16(channels * bits / 8)) + le16(bits) + "data"
           + le32(dataSize);
}

// A sample of channel c at frame i: a tone on the channels that sound.
using Signal = std::function<qint16(int frame, int channel)>;

Signal tone(bool left = true, bool right = true)
{
    return [=](int i, int c) -> qint16 {
        if ((c == 0 && !left) || (c == 1 && !right))
            return 0;
        return qint16(12000 * std::sin(2 * kPi * (440 + 220 * c) * i / 44100.0));
    };
}

// A plain PCM WAV file of 16-bit samples, written without the code under test.
void writePcmWav(const QString &path, int rate, int channels, int frames, const Signal &signal = tone(),
                 quint16 formatTag = 1)
{
    QByteArray samples;
    samples.reserve(frames * channels * 2);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples += le16(quint16(signal(i, c)));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QByteArray header = expectedHeader(quint32(rate), quint16(channels), 16, quint32(samples.size()));
    header.replace(20, 2, le16(formatTag));
    file.write(header + samples);
}

void writeSeconds(const QString &path, double seconds, int rate = 22050, int channels = 1)
{
    writePcmWav(path, rate, channels, int(std::lround(seconds * rate)));
}

// Encodes a tone with one of the libavcodec encoders into a file of the
// given container. Returns an empty string on success, else the reason.
QString encodeTone(const QString &path, AVCodecID codecId, const char *muxer, int rate, int channels, double seconds)
{
    const AVCodec *codec = avcodec_find_encoder(codecId);
    if (!codec)
        return QStringLiteral("no encoder for %1 in this libavcodec").arg(avcodec_get_name(codecId));

    struct Encoding {
        AVFormatContext *out = nullptr;
        AVCodecContext *encoder = nullptr;
        AVFrame *frame = nullptr;
        AVPacket *packet = nullptr;
        ~Encoding()
        {
            av_packet_free(&packet);
            av_frame_free(&frame);
            avcodec_free_context(&encoder);
            if (out) {
                avio_closep(&out->pb);
                avformat_free_context(out);
            }
        }
    } e;

    if (avformat_alloc_output_context2(&e.out, nullptr, muxer, path.toUtf8().constData()) < 0)
        return QStringLiteral("no muxer %1").arg(muxer);
    e.encoder = avcodec_alloc_context3(codec);
    e.encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    e.encoder->sample_rate = rate;
    e.encoder->bit_rate = 128000;
    e.encoder->time_base = AVRational{1, rate};
    av_channel_layout_default(&e.encoder->ch_layout, channels);
    if (e.out->oformat->flags & AVFMT_GLOBALHEADER)
        e.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(e.encoder, codec, nullptr) < 0)
        return QStringLiteral("encoder %1 does not open").arg(codec->name);

    AVStream *stream = avformat_new_stream(e.out, nullptr);
    avcodec_parameters_from_context(stream->codecpar, e.encoder);
    stream->time_base = e.encoder->time_base;
    if (avio_open(&e.out->pb, path.toUtf8().constData(), AVIO_FLAG_WRITE) < 0
        || avformat_write_header(e.out, nullptr) < 0)
        return QStringLiteral("cannot write %1").arg(path);

    e.frame = av_frame_alloc();
    e.packet = av_packet_alloc();
    const auto drain = [&]() {
        while (avcodec_receive_packet(e.encoder, e.packet) >= 0) {
            av_packet_rescale_ts(e.packet, e.encoder->time_base, stream->time_base);
            e.packet->stream_index = stream->index;
            av_interleaved_write_frame(e.out, e.packet);
        }
    };

    const int total = int(std::lround(seconds * rate));
    const int frameSize = e.encoder->frame_size > 0 ? e.encoder->frame_size : 1024;
    for (int start = 0; start < total; start += frameSize) {
        av_frame_unref(e.frame);
        e.frame->format = AV_SAMPLE_FMT_FLTP;
        e.frame->sample_rate = rate;
        e.frame->nb_samples = std::min(frameSize, total - start);
        av_channel_layout_copy(&e.frame->ch_layout, &e.encoder->ch_layout);
        if (av_frame_get_buffer(e.frame, 0) < 0)
            return QStringLiteral("no frame buffer");
        for (int c = 0; c < channels; ++c) {
            auto *plane = reinterpret_cast<float *>(e.frame->data[c]);
            for (int i = 0; i < e.frame->nb_samples; ++i)
                plane[i] = 0.4f * float(std::sin(2 * kPi * (440 + 220 * c) * (start + i) / rate));
        }
        e.frame->pts = start;
        if (avcodec_send_frame(e.encoder, e.frame) < 0)
            return QStringLiteral("encoder refused a frame");
        drain();
    }
    avcodec_send_frame(e.encoder, nullptr);
    drain();
    if (av_write_trailer(e.out) < 0)
        return QStringLiteral("cannot finish %1").arg(path);
    return QString();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// --- inputs made with the ffmpeg, sox and espeak-ng programs ----------------------

// Runs a program to the end; empty on success, else what went wrong.
QString runProgram(const QString &program, const QStringList &arguments, const QString &folder,
                   QByteArray *standardOutput = nullptr)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ")
               + QString::fromLocal8Bit(process.readAllStandardError()) + process.errorString();
    if (standardOutput)
        *standardOutput = process.readAllStandardOutput();
    return QString();
}

QStringList step(std::initializer_list<const char *> words)
{
    QStringList list;
    for (const char *word : words)
        list += QString::fromUtf8(word);
    return list;
}

QStringList ffmpegQuiet()
{
    return step({"-v", "error", "-nostdin", "-y"});
}

// One step that makes a test input in `folder`: "ffmpeg", "sox" and
// "espeak-ng" run those programs; the others work on bytes here:
//   cat OUT IN...          the inputs one after the other
//   repeat OUT IN N        N copies of IN
//   cut OUT IN PERCENT     the first PERCENT % of IN's bytes
//   text OUT               a text file
//   pcm OUT RATE CHANNELS SECONDS FIRST   a plain PCM WAV (no channel names)
//                          whose channels from FIRST on sound
QString makeStep(const QString &folder, const QStringList &command)
{
    const QString what = command.first();
    const QStringList args = command.mid(1);
    if (what == QLatin1String("ffmpeg"))
        return runProgram(what, ffmpegQuiet() + args, folder);
    if (what == QLatin1String("sox") || what == QLatin1String("espeak-ng"))
        return runProgram(what, args, folder);

    const QDir dir(folder);
    const auto bytesOf = [&dir](const QString &name) { return readAll(dir.filePath(name)); };
    QByteArray bytes;
    if (what == QLatin1String("cat")) {
        for (const QString &name : args.mid(1))
            bytes += bytesOf(name);
    } else if (what == QLatin1String("repeat")) {
        bytes = bytesOf(args.at(1)).repeated(args.at(2).toInt());
    } else if (what == QLatin1String("cut")) {
        const QByteArray whole = bytesOf(args.at(1));
        bytes = whole.left(int(qint64(whole.size()) * args.at(2).toInt() / 100));
    } else if (what == QLatin1String("text")) {
        bytes = QByteArray("This is a plain text file, not a recording.\n").repeated(200);
    } else if (what == QLatin1String("pcm")) {
        const int first = args.at(4).toInt();
        writePcmWav(dir.filePath(args.at(0)), args.at(1).toInt(), args.at(2).toInt(),
                    int(args.at(1).toInt() * args.at(3).toDouble()),
                    [first](int i, int c) -> qint16 {
                        return c < first ? 0 : qint16(12000 * std::sin(2 * kPi * 440 * i / 44100.0));
                    });
        return QString();
    } else {
        return QStringLiteral("unknown step ") + what;
    }
    if (bytes.isEmpty())
        return QStringLiteral("nothing to write for ") + command.join(QLatin1Char(' '));
    QFile out(dir.filePath(args.at(0)));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return QStringLiteral("cannot write ") + out.fileName();
    return QString();
}

// The samples that the ffmpeg program makes of a file when asked for the
// call box form: 11025 Hz, mono, 16-bit.
QString referenceSamples(const QString &source, QByteArray *pcm)
{
    return runProgram(QStringLiteral("ffmpeg"),
                      ffmpegQuiet() + QStringList{QStringLiteral("-i"), source}
                          + step({"-ar", "11025", "-ac", "1", "-c:a", "pcm_s16le", "-f", "s16le", "-"}),
                      QDir::currentPath(), pcm);
}

// While it lives, no file of this process may grow past `bytes`: a write
// beyond fails as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

// Root mean square of 16-bit samples in a window of 0.2 s around a moment.
double levelAt(const QByteArray &pcm, double seconds)
{
    const int samples = pcm.size() / 2;
    const int from = std::max(0, int((seconds - 0.1) * 11025));
    const int to = std::min(samples, int((seconds + 0.1) * 11025));
    double sum = 0;
    for (int i = from; i < to; ++i) {
        const double value = qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
        sum += value * value;
    }
    return to > from ? std::sqrt(sum / (to - from)) : 0;
}

// The largest sample magnitude in the sound part (before the silent tail).
int loudest(const QByteArray &wav)
{
    int peak = 0;
    for (int pos = 44; pos + 2 <= wav.size() - kTail; pos += 2)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(wav.constData() + pos))));
    return peak;
}

// The widgets of one message kind on the page.
struct Kind {
    const char *select;
    const char *name;
    const char *play;
    const char *upload;
    const char *formText;
};

const Kind kKinds[] = {
    {"SelectAssurButton", "AssurNameLineEdit", "PlayAssurButton", "UploadAssurButton", "Upload Assurance Message"},
    {"SelectRadioButton", "RadioLineEdit", "PlayRadioButton", "UploadRadioButton", "Upload Radio Message"},
    {"SlectBatteryButton", "BatteryLineEdit", "PlayBatteryButton", "UploadBatteryButton", "Upload Battery Message"},
};

// One flag per kind for its Play and Upload buttons: 1 when both are
// enabled, 0 when both are disabled, ? when they differ.
QString readyKinds(const QWidget &page)
{
    QString flags;
    for (const Kind &kind : kKinds) {
        const bool play = child<QPushButton>(page, kind.play)->isEnabled();
        const bool upload = child<QPushButton>(page, kind.upload)->isEnabled();
        flags += play != upload ? QLatin1Char('?') : play ? QLatin1Char('1') : QLatin1Char('0');
    }
    return flags;
}

// Clicks the Select button of a kind, answers the file dialog with `answer`
// and closes any message box that follows.
struct DialogCall {
    QWidget *parent = nullptr;
    QString caption;
    QString filter;
    QStringList boxes; // "title|text" of each message box shown
};

// The dialogs every page of these tests asks; choose() answers them.
AnsweringDialogs s_dialogs;

DialogCall choose(const QWidget &page, const Kind &kind, const QString &answer)
{
    DialogCall call;
    s_dialogs.open = [&](QWidget *parent, const QString &caption, const QString &, const QString &filter) {
        call.parent = parent;
        call.caption = caption;
        call.filter = filter;
        return answer;
    };
    ModalCloser closer;
    child<QPushButton>(page, kind.select)->click();
    s_dialogs.open = AnsweringDialogs::Open();
    call.boxes = closer.seen();
    return call;
}

// The file the page hands to the upload for a kind (empty when none is chosen).
QString uploadPath(ConfigureCallbox &page, int kindIndex)
{
    static const char *const uploadSlots[] = {"onUploadAssurButtonClicked", "onUploadRadioButtonClicked",
                                              "onUploadBatteryButtonClicked"};
    QSignalSpy requested(&page, &ConfigureCallbox::requestUploadAudio);
    auto done = std::make_shared<bool>(false);
    ModalCloser closer([&page, done](QWidget *modal) {
        if (*done)
            return;
        *done = true;
        if (auto *confirm = modal->findChild<QPushButton *>(QStringLiteral("ConfirmButton")))
            confirm->click();
        page.quitMsgDialog();
        modal->close();
    });
    QMetaObject::invokeMethod(&page, uploadSlots[kindIndex]);
    return requested.isEmpty() ? QStringLiteral("<no request>") : requested.first().first().toString();
}

QStringList convertedFiles()
{
    return QDir(OwnUserCache::convertedFolder()).entryList(QDir::Files, QDir::Name);
}

} // namespace

class AudioTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // Conversion
    void wavHeader_data();
    void wavHeader();
    void convert_data();
    void convert();
    void stereoMixedDown_data();
    void stereoMixedDown();
    void convertFails_data();
    void convertFails();
    void overwritesOutput();
    void conversionCases_data();
    void conversionCases();
    void writeFails_data();
    void writeFails();
    void ffmpegWarningGoesToTheLog();

    // The configure page
    void clearConvertedAudio();
    void windowsKeepTheirOwnMessages();
    void namingRule_data();
    void namingRule();
    void accepted_data();
    void accepted();
    void sizeLimit_data();
    void sizeLimit();
    void sameName_data();
    void sameName();
    void refused_data();
    void refused();
    void preview_data();
    void preview();
    void previewFails();
    void previewEndsOnItsOwn_data();
    void previewEndsOnItsOwn();
    void previewWithoutPlugins_data();
    void previewWithoutPlugins();
    void languageChange();
    void previewProblemInNewLanguage_data();
    void previewProblemInNewLanguage();

private:
    QString input(const QString &name) const { return m_dir.filePath(QStringLiteral("in/") + name); }

    QTemporaryDir m_dir;
    QString m_previousDir;
    std::unique_ptr<OwnUserCache> m_cache;
};

void AudioTest::initTestCase()
{
    qRegisterMetaType<E_VR520_MSG_TYPE>();
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("in")));
    // The converted files go to the user's cache folder: one of the test's own.
    m_cache = std::make_unique<OwnUserCache>();
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void AudioTest::cleanupTestCase()
{
    QDir::setCurrent(m_previousDir);
}

void AudioTest::init()
{
    QDir(OwnUserCache::convertedFolder()).removeRecursively();
    QDir(QStringLiteral("out")).removeRecursively();
    QDir().mkpath(QStringLiteral("out"));
}

// --- conversion -------------------------------------------------------------

namespace {
// Standard error of this process, while it lives, goes into a file.
class StderrCapture
{
public:
    explicit StderrCapture(const QString &path)
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (m_saved >= 0 && file >= 0)
            m_capturing = ::dup2(file, STDERR_FILENO) >= 0;
        if (file >= 0)
            ::close(file);
    }
    ~StderrCapture()
    {
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    bool capturing() const { return m_capturing; }

private:
    int m_saved = -1;
    bool m_capturing = false;
};
} // namespace

void AudioTest::wavHeader_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("dataSize");
    QTest::addColumn<QByteArray>("rates"); // byte rate and block align

    QTest::newRow("call box form") << 11025 << 1 << 16 << 228692 << (le32(22050) + le16(2));
    QTest::newRow("CD stereo") << 44100 << 2 << 16 << 0 << (le32(176400) + le16(4));
    QTest::newRow("8-bit, 3 channels") << 8000 << 3 << 8 << 17 << (le32(24000) + le16(3));
    QTest::newRow("12-bit, odd division") << 11025 << 1 << 12 << 100 << (le32(16537) + le16(1));
}

void AudioTest::wavHeader()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bits);
    QFETCH(int, dataSize);
    QFETCH(QByteArray, rates);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    buffer.write("xyz");
    writeWavHeader(&buffer, rate, channels, bits, dataSize);

    const QByteArray expected = "xyz" + QByteArray("RIFF") + le32(quint32(dataSize) + 36) + "WAVEfmt " + le32(16)
                                + le16(1) + le16(quint16(channels)) + le32(quint32(rate)) + rates
                                + le16(quint16(bits)) + "data" + le32(quint32(dataSize));
    QCOMPARE(buffer.data().toHex(), expected.toHex());
    QCOMPARE(buffer.pos(), qint64(3 + 44));
}

void AudioTest::convert_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("encoder"); // "" for a PCM WAV written here
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("tolerance"); // bytes of sound either way

    QTest::newRow("10 s mono WAV at 44100 Hz") << "ten.wav" << "" << 44100 << 1 << 10.0 << 200;
    QTest::newRow("WAV already in the call box form") << "same.wav" << "" << 11025 << 1 << 3.0 << 200;
    QTest::newRow("stereo WAV at 48000 Hz") << "stereo48.wav" << "" << 48000 << 2 << 2.5 << 200;
    QTest::newRow("stereo MP3") << "stereo.mp3" << "mp3" << 44100 << 2 << 4.0 << 4000;
    QTest::newRow("stereo M4A") << "stereo.m4a" << "ipod" << 44100 << 2 << 4.0 << 4000;
    QTest::newRow("mono MP3 at 22050 Hz") << "mono.mp3" << "mp3" << 22050 << 1 << 9.0 << 4000;
}

void AudioTest::convert()
{
    QFETCH(QString, file);
    QFETCH(QString, encoder);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(double, seconds);
    QFETCH(int, tolerance);

    const QString source = input(file);
    if (encoder.isEmpty()) {
        writeSeconds(source, seconds, rate, channels);
    } else {
        const AVCodecID codec = encoder == QLatin1String("mp3") ? AV_CODEC_ID_MP3 : AV_CODEC_ID_AAC;
        const QString failure = encodeTone(source, codec, qPrintable(encoder), rate, channels, seconds);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    LogCapture log;
    int dataSize = -5;
    convertToWav(source, QStringLiteral("out/result.wav"), &dataSize);

    const QByteArray wav = readAll(QStringLiteral("out/result.wav"));
    QCOMPARE(wav.size(), 44 + dataSize);
    QCOMPARE(wav.left(44).toHex(), expectedHeader(11025, 1, 16, quint32(dataSize)).toHex());
    QCOMPARE(wav.right(kTail), QByteArray(kTail, '\0'));
    const int sound = dataSize - kTail;
    QVERIFY2(std::abs(sound - int(seconds * kBytesPerSecond)) <= tolerance, qPrintable(QString::number(sound)));
    QVERIFY(loudest(wav) > 2000);
    QCOMPARE(log.texts(QtDebugMsg).filter(QStringLiteral("Done. Wrote")),
             QStringList(QStringLiteral("Done. Wrote %1 bytes").arg(dataSize)));
}

void AudioTest::stereoMixedDown_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");

    QTest::newRow("sound on the left only") << true << false;
    QTest::newRow("sound on the right only") << false << true;
}

// Both channels end up in the one channel of the converted file.
void AudioTest::stereoMixedDown()
{
    QFETCH(bool, left);
    QFETCH(bool, right);

    writePcmWav(input(QStringLiteral("half.wav")), 44100, 2, 44100, tone(left, right));
    int dataSize = 0;
    convertToWav(input(QStringLiteral("half.wav")), QStringLiteral("out/half.wav"), &dataSize);

    const QByteArray wav = readAll(QStringLiteral("out/half.wav"));
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 22), quint16(1));
    QVERIFY(std::abs(dataSize - kTail - kBytesPerSecond) <= 200);
    QVERIFY(loudest(wav) > 2000);
}

void AudioTest::convertFails_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("cause"); // the last debug line, as a pattern

    QTest::newRow("missing file") << "missing.wav" << "Failed to open input file";
    QTest::newRow("text named .mp3") << "notes.mp3" << "Failed to open input file|Failed to get stream info";
    QTest::newRow("picture without sound") << "picture.png" << "No audio stream found";
    QTest::newRow("WAV of an unknown coding") << "unknown.wav" << "Failed to open decoder";
    QTest::newRow("more channels than the resampler takes") << "channels80.wav" << "swr_alloc_set_opts2 failed";
}

// A failed conversion logs its cause, writes no file and leaves the size alone.
void AudioTest::convertFails()
{
    QFETCH(QString, file);
    QFETCH(QString, cause);

    const QString source = input(file);
    if (file == QLatin1String("notes.mp3")) {
        QFile text(source);
        QVERIFY(text.open(QIODevice::WriteOnly));
        for (int i = 0; i < 200; ++i)
            text.write("This is a plain text file, not a recording.\n");
    } else if (file == QLatin1String("picture.png")) {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(source));
    } else if (file == QLatin1String("unknown.wav")) {
        writePcmWav(source, 22050, 1, 22050, tone(), 0x4D3C);
    } else if (file == QLatin1String("channels80.wav")) {
        writePcmWav(source, 22050, 80, 2000);
    }

    LogCapture log;
    int dataSize = -5;
    convertToWav(source, QStringLiteral("out/failed.wav"), &dataSize);

    QCOMPARE(dataSize, -5);
    QVERIFY(!QFile::exists(QStringLiteral("out/failed.wav")));
    QCOMPARE(log.countAny(QStringLiteral("Done. Wrote")), 0);
    const QStringList lines = log.texts(QtDebugMsg);
    QVERIFY2(!lines.isEmpty(), "no cause logged");
    const QRegularExpression expected(QStringLiteral("^(%1)$").arg(cause));
    QVERIFY2(expected.match(lines.last()).hasMatch(), qPrintable(lines.last()));
}

void AudioTest::overwritesOutput()
{
    QFile old(QStringLiteral("out/result.wav"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(400000, 'x'));
    old.close();

    // Five samples: hardly any sound, yet a whole file.
    writePcmWav(input(QStringLiteral("tiny.wav")), 44100, 1, 5);
    int dataSize = 0;
    convertToWav(input(QStringLiteral("tiny.wav")), QStringLiteral("out/result.wav"), &dataSize);

    QVERIFY(dataSize >= kTail);
    QVERIFY(dataSize < kTail + 100);
    const QByteArray wav = readAll(QStringLiteral("out/result.wav"));
    QCOMPARE(wav.size(), 44 + dataSize);
    QCOMPARE(wav.left(44).toHex(), expectedHeader(11025, 1, 16, quint32(dataSize)).toHex());
    QVERIFY(!wav.contains('x'));
}

// What becomes of a file handed to the conversion with the page's limit.
enum Outcome { Converted, NoSound, Unreadable, TooLong };

void AudioTest::conversionCases_data()
{
    QTest::addColumn<QList<QStringList>>("steps");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QList<double>>("soundAt"); // moments (s) at which the message must sound
    // Samples beyond the ffmpeg program's count: where the format changes the
    // program sets its filters up afresh and leaves behind what its resampler
    // held; the conversion keeps them.
    QTest::addColumn<int>("extra");

    // MP3 parts that can be joined with cat: no tag, no length header.
    const auto mp3 = [](const char *source, const char *out) {
        return step({"ffmpeg", "-f", "lavfi", "-i", source, "-write_xing", "0", "-id3v2_version", "0", out});
    };
    const QStringList join = step({"cat", "joined.mp3", "a.mp3", "b.mp3"});

    QTest::newRow("stereo, then mono")
        << QList<QStringList>{mp3("aevalsrc=0.5*sin(2*PI*440*t)|0.5*sin(2*PI*660*t):s=44100:d=2", "a.mp3"),
                              mp3("aevalsrc=0.5*sin(2*PI*550*t):s=44100:d=2", "b.mp3"), join}
        << "joined.mp3" << int(Converted) << QList<double>{1.0, 3.0} << 16;
    QTest::newRow("mono, then stereo sounding on the right only")
        << QList<QStringList>{mp3("aevalsrc=0.5*sin(2*PI*550*t):s=44100:d=2", "a.mp3"),
                              mp3("aevalsrc=0|0.5*sin(2*PI*660*t):s=44100:d=2", "b.mp3"), join}
        << "joined.mp3" << int(Converted) << QList<double>{1.0, 3.0} << 16;
    QTest::newRow("44.1 kHz, then 22.05 kHz")
        << QList<QStringList>{mp3("aevalsrc=0.5*sin(2*PI*440*t):s=44100:d=2", "a.mp3"),
                              mp3("aevalsrc=0.5*sin(2*PI*440*t):s=22050:d=2", "b.mp3"), join}
        << "joined.mp3" << int(Converted) << QList<double>{1.0, 3.0} << 16;
    QTest::newRow("5.1 M4A sounding on the surround channels")
        << QList<QStringList>{step({"ffmpeg", "-f", "lavfi", "-i",
                                    "aevalsrc=0|0|0|0|0.5*sin(2*PI*440*t)|0.5*sin(2*PI*550*t):s=48000:d=2:c=5.1",
                                    "-c:a", "aac", "surround.m4a"})}
        << "surround.m4a" << int(Converted) << QList<double>{1.0} << 0;
    QTest::newRow("six unnamed channels, the last two sounding")
        << QList<QStringList>{step({"pcm", "six.wav", "22050", "6", "2", "4"})} << "six.wav" << int(Converted)
        << QList<double>{1.0} << 0;
    QTest::newRow("speech, MP3 cut off part-way")
        << QList<QStringList>{step({"espeak-ng", "-w", "speech.wav", "Please stay on the line. Help is on the way."}),
                              step({"ffmpeg", "-i", "speech.wav", "speech.mp3"}),
                              step({"cut", "cut.mp3", "speech.mp3", "60"})}
        << "cut.mp3" << int(Converted) << QList<double>() << 0;
    QTest::newRow("one sample")
        << QList<QStringList>{step({"sox", "-n", "-r", "8000", "-c", "1", "-b", "16", "one.wav", "synth", "1s",
                                    "square", "440"})}
        << "one.wav" << int(NoSound) << QList<double>() << 0;
    QTest::newRow("WAV holding only a header")
        << QList<QStringList>{step({"sox", "-n", "-r", "8000", "-c", "1", "-b", "16", "empty.wav", "trim", "0", "0"})}
        << "empty.wav" << int(NoSound) << QList<double>() << 0;
    QTest::newRow("video without sound")
        << QList<QStringList>{step({"ffmpeg", "-f", "lavfi", "-i", "testsrc=duration=1:size=64x48:rate=5", "-c:v",
                                    "mpeg4", "video.mp4"})}
        << "video.mp4" << int(Unreadable) << QList<double>() << 0;
    QTest::newRow("MP4, the picture's stream before the sound")
        << QList<QStringList>{step({"ffmpeg", "-f", "lavfi", "-i", "testsrc=duration=2:size=64x48:rate=5", "-f",
                                    "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=2", "-map", "0:v",
                                    "-map", "1:a", "-c:v", "mpeg4", "-c:a", "aac", "clip.mp4"})}
        << "clip.mp4" << int(Converted) << QList<double>{1.0} << 0;
    QTest::newRow("text named .mp3") << QList<QStringList>{step({"text", "notes.mp3"})} << "notes.mp3"
                                     << int(Unreadable) << QList<double>() << 0;
    QTest::newRow("an hour of MP3")
        << QList<QStringList>{step({"ffmpeg", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=10",
                                    "-b:a", "32k", "-write_xing", "0", "-id3v2_version", "0", "ten.mp3"}),
                              step({"repeat", "hour.mp3", "ten.mp3", "360"})}
        << "hour.mp3" << int(TooLong) << QList<double>() << 0;
}

// Every sample the file holds reaches the message, in the right number and
// at the right speed, however its rate and channels change; what cannot be
// converted leaves no file, and an over-long file is refused at once.
void AudioTest::conversionCases()
{
    QFETCH(QList<QStringList>, steps);
    QFETCH(QString, file);
    QFETCH(int, outcome);
    QFETCH(QList<double>, soundAt);
    QFETCH(int, extra);

    const QString folder = input(QStringLiteral("case"));
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    for (const QStringList &command : steps) {
        const QString failure = makeStep(folder, command);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    const QString source = QDir(folder).filePath(file);
    const QString output = QStringLiteral("out/case.wav");

    int dataSize = -5;
    QElapsedTimer clock;
    clock.start();
    convertToWav(source, output, &dataSize, kLimit);
    const qint64 elapsed = clock.elapsed();

    if (outcome == Unreadable || outcome == TooLong) {
        QVERIFY(!QFile::exists(output));
        QVERIFY(QDir(QStringLiteral("out")).isEmpty());
        if (outcome == Unreadable) {
            QCOMPARE(dataSize, -5);
        } else {
            QVERIFY2(dataSize > kLimit, qPrintable(QString::number(dataSize)));
            QVERIFY2(elapsed < 500, qPrintable(QStringLiteral("refused after %1 ms").arg(elapsed)));
        }
        return;
    }

    QByteArray reference;
    const QString failure = referenceSamples(source, &reference);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const QByteArray wav = readAll(output);
    QCOMPARE(wav.size(), 44 + dataSize);
    QCOMPARE(wav.left(44).toHex(), expectedHeader(11025, 1, 16, quint32(dataSize)).toHex()); // mono
    QCOMPARE(wav.right(kTail), QByteArray(kTail, '\0'));
    const QByteArray sound = wav.mid(44, dataSize - kTail);
    const int samples = sound.size() / 2;
    const int expected = reference.size() / 2 + extra;
    QVERIFY2(std::abs(samples - expected) <= 4,
             qPrintable(QStringLiteral("%1 samples, the ffmpeg program %2").arg(samples).arg(expected)));
    QCOMPARE(samples == 0, outcome == NoSound);
    for (const double at : soundAt) {
        const double ours = levelAt(sound, at);
        const double theirs = levelAt(reference, at);
        QVERIFY2(ours > 1000 && std::abs(20 * std::log10(ours / theirs)) < 1.0,
                 qPrintable(QStringLiteral("at %1 s: level %2, the ffmpeg program %3").arg(at).arg(ours).arg(theirs)));
    }
}

void AudioTest::writeFails_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("room"); // bytes the output may take

    QTest::newRow("full in the middle of the sound") << 8.0 << 20000;
    QTest::newRow("full in the silent tail") << 0.1 << 44 + 2205 + 4000;
    QTest::newRow("full in the header") << 0.1 << 20;
}

// A write that fails fails the conversion: no file, no size.
void AudioTest::writeFails()
{
    QFETCH(double, seconds);
    QFETCH(int, room);

    writeSeconds(input(QStringLiteral("sound.wav")), seconds);
    const QString output = QStringLiteral("out/full.wav");
    LogCapture log;
    int dataSize = -5;
    {
        FileSizeLimit full(room);
        convertToWav(input(QStringLiteral("sound.wav")), output, &dataSize);
    }

    QCOMPARE(dataSize, -5);
    QVERIFY(!QFile::exists(output));
    QCOMPARE(log.countAny(QStringLiteral("Done. Wrote")), 0);
    QVERIFY(log.contains(QtDebugMsg, QStringLiteral("Cannot write output file")));
}

// --- the configure page ----------------------------------------------------------

// What FFmpeg has to say about a file reaches the tool's log, at warning
// level for a warning, and never the terminal: the command line's standard
// error is the user's.
void AudioTest::ffmpegWarningGoesToTheLog()
{
    // An MP3 cut short after its length header: FFmpeg warns that the file
    // is shorter than the header says, and decodes what is there.
    const QString whole = input(QStringLiteral("whole.mp3"));
    const QString failure = encodeTone(whole, AV_CODEC_ID_MP3, "mp3", 44100, 1, 4.0);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QString cut = input(QStringLiteral("cut.mp3"));
    QVERIFY(QFile::copy(whole, cut));
    QVERIFY(QFile::resize(cut, 6000));

    LogCapture log;
    int dataSize = 0;
    {
        const StderrCapture stderrCapture(QStringLiteral("out/stderr.txt"));
        QVERIFY(stderrCapture.capturing());
        convertToWav(cut, QStringLiteral("out/cut.wav"), &dataSize);
    }
    QVERIFY(dataSize > kTail);
    QCOMPARE(readAll(QStringLiteral("out/stderr.txt")), QByteArray());
    const QStringList warnings = log.texts(QtWarningMsg).filter(QStringLiteral("ffmpeg:"));
    QVERIFY2(!warnings.filter(QStringLiteral("filesize and duration do not match")).isEmpty(),
             qPrintable(warnings.join(QLatin1Char('|'))));
    for (const QString &warning : warnings)
        QVERIFY2(!warning.contains(QLatin1Char('\n')), "one line, without its line break");
}

void AudioTest::clearConvertedAudio()
{
    QVERIFY(ConfigureCallbox::clearConvertedAudio(QStringLiteral("no_such_folder")));

    QDir().mkpath(OwnUserCache::convertedFolder() + QStringLiteral("/kept"));
    for (const char *name : {"a.wav", "b.wav", "c.txt"}) {
        QFile file(OwnUserCache::converted(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(ConfigureCallbox::clearConvertedAudio(OwnUserCache::convertedFolder()));
    QCOMPARE(convertedFiles(), QStringList());
    QVERIFY(QDir(OwnUserCache::convertedFolder() + QStringLiteral("/kept")).exists()); // files only

    // The page empties the folder of an earlier run when it is built.
    QFile earlier(OwnUserCache::converted(QStringLiteral("hellofrommp3.wav")));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    ConfigureCallbox page(nullptr, &s_dialogs);
    QCOMPARE(convertedFiles(), QStringList());
}

// Two windows at once, each with its messages: the second one's start
// leaves the first one's conversions alone, and a folder is taken again,
// cleared, once its window is gone.
void AudioTest::windowsKeepTheirOwnMessages()
{
    writeSeconds(input(QStringLiteral("first.wav")), 0.5);
    auto first = std::make_unique<ConfigureCallbox>(nullptr, &s_dialogs);
    QCOMPARE(first->convertedAudioFolder(), OwnUserCache::convertedFolder());
    choose(*first, kKinds[0], input(QStringLiteral("first.wav")));
    const QString converted = OwnUserCache::converted(QStringLiteral("firstfromwav.wav"));
    QVERIFY(QFile::exists(converted));

    auto second = std::make_unique<ConfigureCallbox>(nullptr, &s_dialogs);
    QCOMPARE(second->convertedAudioFolder(), OwnUserCache::convertedFolder() + QStringLiteral("-2"));
    QVERIFY2(QFile::exists(converted), "the second window cleared the first one's message");
    QCOMPARE(uploadPath(*first, 0), converted);

    // The first window closed: the next one takes its folder and what it left goes.
    first.reset();
    ConfigureCallbox third(nullptr, &s_dialogs);
    QCOMPARE(third.convertedAudioFolder(), OwnUserCache::convertedFolder());
    QVERIFY(!QFile::exists(converted));
}

void AudioTest::namingRule_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("converted");

    QTest::newRow("several full stops") << "Intro.Final.MP3" << "Introfrommp3.wav";
    QTest::newRow("upper-case suffix") << "SONG.WAV" << "SONGfromwav.wav";
    QTest::newRow("m4a") << "voice.m4a" << "voicefromm4a.wav";
    QTest::newRow("mixed-case suffix") << "Help me.Mp3" << "Help mefrommp3.wav";
}

// The converted file's name, and the file that the upload is then given.
void AudioTest::namingRule()
{
    QFETCH(QString, file);
    QFETCH(QString, converted);

    // FFmpeg goes by the content, so a PCM WAV will do under every name.
    writeSeconds(input(file), 1.0);
    ConfigureCallbox page(nullptr, &s_dialogs);
    choose(page, kKinds[1], input(file));

    QCOMPARE(convertedFiles(), QStringList(converted));
    QCOMPARE(uploadPath(page, 1), OwnUserCache::converted(converted));
    QCOMPARE(child<QLineEdit>(page, kKinds[1].name)->text(), file);
}

void AudioTest::accepted_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("ready");

    QTest::newRow("assurance, WAV") << 0 << "welcome.wav" << "100";
    QTest::newRow("radio, MP3") << 1 << "radio.mp3" << "010";
    QTest::newRow("battery, M4A") << 2 << "battery.m4a" << "001";
}

void AudioTest::accepted()
{
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(QString, ready);

    const QString source = input(file);
    if (file.endsWith(QLatin1String(".wav"))) {
        writeSeconds(source, 9.0, 44100);
    } else {
        const bool mp3 = file.endsWith(QLatin1String(".mp3"));
        const QString failure =
            encodeTone(source, mp3 ? AV_CODEC_ID_MP3 : AV_CODEC_ID_AAC, mp3 ? "mp3" : "ipod", 44100, 2, 9.0);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    ConfigureCallbox page(nullptr, &s_dialogs);
    LogCapture log;
    const DialogCall call = choose(page, kKinds[kind], source);

    QCOMPARE(call.parent, &page);
    QCOMPARE(call.caption, QStringLiteral("Select Audio File"));
    QCOMPARE(call.filter, QStringLiteral("*.wav *.mp3 *.m4a"));

    auto *name = child<QLineEdit>(page, kKinds[kind].name);
    QCOMPARE(name->text(), file);
    QCOMPARE(name->styleSheet(), Style::fileNameChosen());
    QCOMPARE(readyKinds(page), ready);
    for (const Kind &other : kKinds)
        QVERIFY(child<QPushButton>(page, other.select)->isEnabled());
    QCOMPARE(log.count(QtInfoMsg, QStringLiteral("audio file data size:")), 1);
    QCOMPARE(log.count(QtCriticalMsg, QString()), 0);
    QCOMPARE(call.boxes, QStringList());
    const QString converted = QFileInfo(file).baseName() + "from" + QFileInfo(file).suffix() + ".wav";
    QCOMPARE(convertedFiles(), QStringList(converted));
    QCOMPARE(uploadPath(page, kind), OwnUserCache::converted(converted));
}

void AudioTest::sizeLimit_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("hadFile");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("10 s, first file") << 10.0 << false << true;
    QTest::newRow("10.1 s, first file") << 10.1 << false << false;
    QTest::newRow("12 s, first file") << 12.0 << false << false;
    QTest::newRow("12 s after a 9 s file") << 12.0 << true << false;
    QTest::newRow("10 s after a 9 s file") << 10.0 << true << true;
}

// Up to 228864 data bytes (a little over 10 seconds) are accepted; a longer
// file is refused with a warning and the kind keeps what it had.
void AudioTest::sizeLimit()
{
    QFETCH(double, seconds);
    QFETCH(bool, hadFile);
    QFETCH(bool, accepted);

    const Kind &kind = kKinds[2];
    ConfigureCallbox page(nullptr, &s_dialogs);
    auto *name = child<QLineEdit>(page, kind.name);
    if (hadFile) {
        writeSeconds(input(QStringLiteral("earlier.wav")), 9.0);
        choose(page, kind, input(QStringLiteral("earlier.wav")));
        QCOMPARE(name->text(), QStringLiteral("earlier.wav"));
    }
    const QString before = name->text();
    const QString beforeStyle = name->styleSheet();
    const QString beforeReady = readyKinds(page);
    const QString beforeUpload = uploadPath(page, 2);
    const QStringList beforeFiles = convertedFiles();
    const QByteArray beforeBytes = beforeUpload.isEmpty() ? QByteArray() : readAll(beforeUpload);

    writeSeconds(input(QStringLiteral("next.wav")), seconds);
    LogCapture log;
    const DialogCall call = choose(page, kind, input(QStringLiteral("next.wav")));

    QCOMPARE(log.count(QtInfoMsg, QStringLiteral("audio file data size:")), 1);
    if (accepted) {
        QCOMPARE(call.boxes, QStringList());
        QCOMPARE(name->text(), QStringLiteral("next.wav"));
        QCOMPARE(readyKinds(page), QStringLiteral("001"));
        QCOMPARE(uploadPath(page, 2), OwnUserCache::converted(QStringLiteral("nextfromwav.wav")));
    } else {
        QCOMPARE(call.boxes,
                 QStringList("Warning|Audio file duration must not exceed 10 seconds. Please select another file."));
        QCOMPARE(name->text(), before);
        QCOMPARE(name->styleSheet(), beforeStyle);
        QCOMPARE(readyKinds(page), beforeReady);
        QCOMPARE(uploadPath(page, 2), beforeUpload);
        // Nothing of the refused file is left; the earlier message is untouched.
        QCOMPARE(convertedFiles(), beforeFiles);
        if (hadFile)
            QCOMPARE(readAll(beforeUpload), beforeBytes);
    }
}

void AudioTest::sameName_data()
{
    QTest::addColumn<int>("secondKind");
    QTest::addColumn<double>("secondSeconds");
    QTest::addColumn<QList<double>>("kept"); // seconds of each kind's message afterwards, 0: none

    QTest::newRow("same kind, longer file refused") << 0 << 12.0 << QList<double>{4, 0, 0};
    QTest::newRow("same kind, shorter file taken") << 0 << 6.0 << QList<double>{6, 0, 0};
    QTest::newRow("other kind, taken") << 1 << 6.0 << QList<double>{4, 6, 0};
    QTest::newRow("other kind, refused") << 1 << 12.0 << QList<double>{4, 0, 0};
}

// Two files named hello.mp3 from two folders, the first one of 4 seconds
// for the assurance message: each kind keeps the message it accepted, and
// its upload sends that message, never one past the size limit.
void AudioTest::sameName()
{
    QFETCH(int, secondKind);
    QFETCH(double, secondSeconds);
    QFETCH(QList<double>, kept);

    QVERIFY(QDir().mkpath(input(QStringLiteral("a"))));
    QVERIFY(QDir().mkpath(input(QStringLiteral("b"))));
    writeSeconds(input(QStringLiteral("a/hello.mp3")), 4.0);
    writeSeconds(input(QStringLiteral("b/hello.mp3")), secondSeconds);

    ConfigureCallbox page(nullptr, &s_dialogs);
    choose(page, kKinds[0], input(QStringLiteral("a/hello.mp3")));
    const QString firstPath = uploadPath(page, 0);
    const QByteArray first = readAll(firstPath);
    choose(page, kKinds[secondKind], input(QStringLiteral("b/hello.mp3")));

    QStringList expectedFiles;
    for (int kind = 0; kind < 3; ++kind) {
        const QString path = uploadPath(page, kind);
        if (kept.at(kind) == 0) {
            QCOMPARE(path, QString());
            continue;
        }
        expectedFiles += QFileInfo(path).fileName();
        const QByteArray wav = readAll(path);
        QVERIFY2(wav.size() > 44, qPrintable(path));
        const int dataSize = qFromLittleEndian<qint32>(wav.constData() + 40);
        QCOMPARE(wav.size(), 44 + dataSize);
        QVERIFY2(dataSize <= kLimit, qPrintable(QString::number(dataSize)));
        QVERIFY2(std::abs(dataSize - kTail - int(kept.at(kind) * kBytesPerSecond)) <= 200,
                 qPrintable(QString::number(dataSize)));
    }
    if (kept.at(0) == 4) {
        QCOMPARE(uploadPath(page, 0), firstPath);
        QCOMPARE(readAll(firstPath), first);
    }
    // Only the kinds' messages are left: no converted copy of a refused file.
    expectedFiles.sort();
    QCOMPARE(convertedFiles(), expectedFiles);
}

void AudioTest::refused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("criticals");
    QTest::addColumn<bool>("sizeLogged");
    QTest::addColumn<QString>("box"); // the warning's text, empty: none

    const QString unreadable = QStringLiteral("The file could not be read as audio. Choose another file.");
    QTest::newRow("dialog cancelled") << "" << 0 << false << QString();
    QTest::newRow("unsupported suffix") << "message.ogg" << 1 << false << unreadable;
    QTest::newRow("no suffix") << "message" << 1 << false << unreadable;
    QTest::newRow("text named .mp3") << "notes.mp3" << 1 << false << unreadable;
    QTest::newRow("missing file") << "gone.wav" << 1 << false << unreadable;
    QTest::newRow("WAV holding only a header")
        << "silent.wav" << 0 << true << QStringLiteral("The audio file holds no sound. Choose another file.");
}

// A selection that is cancelled or fails changes nothing; the user is told
// why a file is not taken.
void AudioTest::refused()
{
    QFETCH(QString, file);
    QFETCH(int, criticals);
    QFETCH(bool, sizeLogged);
    QFETCH(QString, box);

    // Every file here except the text one and the empty one holds good sound:
    // refusing the wrong suffixes is the page's decision, not a conversion failure.
    if (file == QLatin1String("notes.mp3")) {
        QFile text(input(file));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a recording\n");
    } else if (file == QLatin1String("silent.wav")) {
        writePcmWav(input(file), 22050, 1, 0);
    } else if (!file.isEmpty() && file != QLatin1String("gone.wav")) {
        writeSeconds(input(file), 2.0);
    }

    for (const bool hadFile : {false, true}) {
        init();
        ConfigureCallbox page(nullptr, &s_dialogs);
        auto *name = child<QLineEdit>(page, kKinds[0].name);
        if (hadFile) {
            writeSeconds(input(QStringLiteral("earlier.wav")), 2.0);
            choose(page, kKinds[0], input(QStringLiteral("earlier.wav")));
        }
        const QString before = name->text();
        const QString beforeStyle = name->styleSheet();
        const QString beforeReady = readyKinds(page);
        const QStringList beforeFiles = convertedFiles();

        LogCapture log;
        const DialogCall call = choose(page, kKinds[0], file.isEmpty() ? QString() : input(file));

        QCOMPARE(log.count(QtCriticalMsg, QStringLiteral("Failed to convert to WAV.")), criticals);
        QCOMPARE(log.count(QtInfoMsg, QStringLiteral("audio file data size:")), sizeLogged ? 1 : 0);
        QCOMPARE(call.boxes, box.isEmpty() ? QStringList() : QStringList(QStringLiteral("Warning|") + box));
        QCOMPARE(name->text(), before);
        QCOMPARE(name->styleSheet(), beforeStyle);
        QCOMPARE(readyKinds(page), beforeReady);
        QCOMPARE(convertedFiles(), beforeFiles);
        QCOMPARE(uploadPath(page, 0),
                 hadFile ? OwnUserCache::converted(QStringLiteral("earlierfromwav.wav")) : QString());
    }
}

void AudioTest::preview_data()
{
    QTest::addColumn<int>("endStatus"); // -1: the player reports an error instead
    QTest::addColumn<qint64>("position"); // where the player has got to before its end report; 0: not begun
    QTest::addColumn<bool>("told"); // the card says the message could not be played

    QTest::newRow("end of media") << int(QMediaPlayer::EndOfMedia) << qint64(0) << false;
    QTest::newRow("loaded media once played") << int(QMediaPlayer::LoadedMedia) << qint64(900) << false;
    QTest::newRow("invalid media") << int(QMediaPlayer::InvalidMedia) << qint64(0) << true;
    QTest::newRow("player error") << -1 << qint64(0) << true;
}

// A preview disables every Play and Upload button until the player reports its end.
void AudioTest::preview()
{
    QFETCH(int, endStatus);
    QFETCH(qint64, position);
    QFETCH(bool, told);

    writeSeconds(input(QStringLiteral("a.wav")), 1.0);
    writeSeconds(input(QStringLiteral("b.wav")), 1.0);
    ConfigureCallbox page(nullptr, &s_dialogs);
    choose(page, kKinds[0], input(QStringLiteral("a.wav")));
    choose(page, kKinds[2], input(QStringLiteral("b.wav")));
    QCOMPARE(readyKinds(page), QStringLiteral("101"));

    // The player, and with it the platform's media back end, comes with the
    // first preview, not with the page.
    QVERIFY(!page.findChild<QMediaPlayer *>());
    child<QPushButton>(page, kKinds[2].play)->click();
    auto *player = page.findChild<QMediaPlayer *>();
    QVERIFY(player);

    QCOMPARE(readyKinds(page), QStringLiteral("000"));
    for (const Kind &kind : kKinds)
        QVERIFY(child<QPushButton>(page, kind.select)->isEnabled());
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6's player holds a plain URL, source(), where Qt 5's held a QMediaContent, media().
    QCOMPARE(player->source(),
             QUrl::fromLocalFile(QFileInfo(OwnUserCache::converted(QStringLiteral("bfromwav.wav"))).absoluteFilePath()));
#else
    QCOMPARE(player->media().request().url(),
             QUrl::fromLocalFile(QFileInfo(OwnUserCache::converted(QStringLiteral("bfromwav.wav"))).absoluteFilePath()));
#endif

    // Other reports of the player leave the preview running; so does the
    // file's being set up (LoadedMedia) before the first sound.
    for (const QMediaPlayer::MediaStatus status :
         {QMediaPlayer::LoadingMedia, QMediaPlayer::LoadedMedia, QMediaPlayer::BufferingMedia,
          QMediaPlayer::BufferedMedia, QMediaPlayer::NoMedia})
        Q_EMIT player->mediaStatusChanged(status);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6's player signals errorOccurred(error, text) where Qt 5's signalled error(error).
    Q_EMIT player->errorOccurred(QMediaPlayer::NoError, QString());
#else
    Q_EMIT player->error(QMediaPlayer::NoError);
#endif
    QCOMPARE(readyKinds(page), QStringLiteral("000"));

    if (position > 0)
        Q_EMIT player->positionChanged(position);
    if (endStatus < 0) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        // As above: errorOccurred in Qt 6, error in Qt 5.
        Q_EMIT player->errorOccurred(QMediaPlayer::ResourceError, QStringLiteral("cannot play"));
#else
        Q_EMIT player->error(QMediaPlayer::ResourceError);
#endif
    } else {
        Q_EMIT player->mediaStatusChanged(QMediaPlayer::MediaStatus(endStatus));
    }
    QCOMPARE(readyKinds(page), QStringLiteral("101"));
    auto *problem = page.findChild<QLabel *>(QStringLiteral("PreviewProblem_battery"));
    QVERIFY(problem);
    QCOMPARE(!problem->isHidden(), told);
    if (told)
        QVERIFY2(problem->text().startsWith(QLatin1String("This message could not be played: ")),
                 qPrintable(problem->text()));
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 clears the player with an empty source; Qt 5 with a null QMediaContent.
    QVERIFY(player->source().isEmpty());
#else
    QVERIFY(player->media().isNull());
#endif

    // A second preview ends the same way, with the same player.
    child<QPushButton>(page, kKinds[0].play)->click();
    QCOMPARE(page.findChildren<QMediaPlayer *>().size(), 1);
    QCOMPARE(readyKinds(page), QStringLiteral("000"));
    Q_EMIT player->mediaStatusChanged(QMediaPlayer::EndOfMedia);
    QCOMPARE(readyKinds(page), QStringLiteral("101"));
}

// A preview that the player cannot play gives Play and Upload back, also
// on a computer without working sound.
void AudioTest::previewFails()
{
    writeSeconds(input(QStringLiteral("a.wav")), 1.0);
    ConfigureCallbox page(nullptr, &s_dialogs);
    choose(page, kKinds[0], input(QStringLiteral("a.wav")));
    QVERIFY(QFile::remove(OwnUserCache::converted(QStringLiteral("afromwav.wav"))));

    child<QPushButton>(page, kKinds[0].play)->click();
    QCOMPARE(readyKinds(page), QStringLiteral("000"));
    QTRY_COMPARE_WITH_TIMEOUT(readyKinds(page), QStringLiteral("100"), 10000);
}

namespace {
// A player that does what the row says: begins or never begins, ends or
// never ends, or fails at once; and knows or does not know what is missing.
class FakePreview : public MessagePreview
{
public:
    enum class Plays { Never, WithoutEnd, Fails };
    FakePreview(const Events &events, Plays plays, const QString &missing)
        : m_events(events), m_plays(plays), m_missing(missing)
    {
    }
    void play(const QString &) override
    {
        ++played;
        // Reported from the event loop, as a player reports; not once the
        // player is gone.
        QTimer::singleShot(10, &m_alive, [this] {
            if (m_plays == Plays::WithoutEnd)
                m_events.started();
            else if (m_plays == Plays::Fails)
                m_events.ended(true, QStringLiteral("Could not open audio device."));
        });
    }
    void stop() override { ++stopped; }
    QString missingPackage() const override { return m_missing; }

    int played = 0;
    int stopped = 0;

private:
    Events m_events;
    Plays m_plays;
    QString m_missing;
    QObject m_alive;
};
} // namespace

void AudioTest::previewEndsOnItsOwn_data()
{
    QTest::addColumn<int>("plays"); // -1: no player to be had
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("atLeastMs"); // the preview is not cut short before this

    QTest::newRow("no player module") << -1 << QString()
                                      << "This message could not be played: the message player could not be loaded."
                                      << 0;
    // Told at once, without asking the player to play.
    QTest::newRow("back end lacks its plugins")
        << int(FakePreview::Plays::Never) << "gstreamer1.0-plugins-good"
        << "This message could not be played: no audio player plugins are installed: install "
           "gstreamer1.0-plugins-good."
        << 0;
    QTest::newRow("player never starts") << int(FakePreview::Plays::Never) << QString()
                                         << "This message could not be played: the player did not start." << 300;
    QTest::newRow("player never ends") << int(FakePreview::Plays::WithoutEnd) << QString()
                                       << "This message could not be played: the player did not stop at its end."
                                       << 1300; // the message's second and the margin
    QTest::newRow("player fails") << int(FakePreview::Plays::Fails) << QString()
                                  << "This message could not be played: Could not open audio device." << 0;
}

// A preview always ends: when the player does not begin in time, plays on
// past the message's end, fails, or can't be had at all. The card says it
// could not be played and why, and Play and Upload come back.
void AudioTest::previewEndsOnItsOwn()
{
    QFETCH(int, plays);
    QFETCH(QString, missing);
    QFETCH(QString, told);
    QFETCH(int, atLeastMs);

    writeSeconds(input(QStringLiteral("a.wav")), 1.0);
    ConfigureCallbox page(nullptr, &s_dialogs);
    FakePreview *player = nullptr;
    page.setPreviewMaker([&](QObject *, const MessagePreview::Events &events) -> MessagePreview * {
        if (plays < 0)
            return nullptr;
        player = new FakePreview(events, FakePreview::Plays(plays), missing);
        return player;
    });
    ConfigureCallbox::PreviewLimits limits;
    limits.startMs = 300;
    limits.marginMs = 300;
    page.setPreviewLimits(limits);
    choose(page, kKinds[0], input(QStringLiteral("a.wav")));
    auto *problem = page.findChild<QLabel *>(QStringLiteral("PreviewProblem_assurance"));
    QVERIFY(problem);
    QVERIFY(problem->isHidden());

    QElapsedTimer clock;
    clock.start();
    child<QPushButton>(page, kKinds[0].play)->click();
    QTRY_COMPARE_WITH_TIMEOUT(readyKinds(page), QStringLiteral("100"), 5000);
    const qint64 took = clock.elapsed();
    QVERIFY2(took >= atLeastMs, qPrintable(QString::number(took)));
    QCOMPARE(problem->text(), told);
    QVERIFY(!problem->isHidden());
    if (player && !missing.isEmpty()) {
        // Asked again at the next Play, which can't play either.
        QCOMPARE(player->played, 0);
        child<QPushButton>(page, kKinds[0].play)->click();
        QCOMPARE(player->played, 0);
        QCOMPARE(problem->text(), told);
        QCOMPARE(readyKinds(page), QStringLiteral("100"));
    } else if (player) {
        QCOMPARE(player->stopped, 1);
        // The next Play takes the words away while it plays.
        child<QPushButton>(page, kKinds[0].play)->click();
        QCOMPARE(player->played, 2);
        QVERIFY(problem->isHidden());
    }
}

void AudioTest::previewWithoutPlugins_data()
{
    // Each GStreamer variable's value: "empty" for a folder without
    // plugins, "playback" for one with the playback plugin alone, "" for set
    // empty; a null string leaves it unset.
    QTest::addColumn<QString>("systemPath");
    QTest::addColumn<QString>("systemPath10");
    QTest::addColumn<QString>("extraPath");
    QTest::addColumn<QString>("package");

    const QString unset;
    QTest::newRow("system path names a folder without plugins")
        << "empty" << unset << unset << "gstreamer1.0-plugins-base";
    QTest::newRow("system path set empty") << "" << unset << unset << "gstreamer1.0-plugins-base";
    QTest::newRow("its 1.0 name") << unset << "empty" << unset << "gstreamer1.0-plugins-base";
    QTest::newRow("its 1.0 name stands in for it") << "playback" << "empty" << unset << "gstreamer1.0-plugins-base";
    QTest::newRow("extra folder read too") << "empty" << unset << "playback" << "gstreamer1.0-plugins-good";
    QTest::newRow("playback plugin alone") << "playback" << unset << "empty" << "gstreamer1.0-plugins-good";
}

// Where GStreamer finds no plugins to play a WAV with, Play says which
// package to install, at once, and makes no player: the media back end can't
// make one without them, and the tool would not survive its trying.
void AudioTest::previewWithoutPlugins()
{
    QFETCH(QString, systemPath);
    QFETCH(QString, systemPath10);
    QFETCH(QString, extraPath);
    QFETCH(QString, package);
#if !defined(Q_OS_LINUX)
    QSKIP("the media back end's plugins are looked for where GStreamer keeps them");
#endif

    QTemporaryDir folders;
    QVERIFY(QDir(folders.path()).mkpath(QStringLiteral("empty")));
    QVERIFY(QDir(folders.path()).mkpath(QStringLiteral("playback")));
    {
        QFile plugin(folders.filePath(QStringLiteral("playback/libgstplayback.so")));
        QVERIFY(plugin.open(QIODevice::WriteOnly));
    }
    const auto value = [&folders](const QString &name) -> QByteArray {
        if (name.isNull())
            return QByteArray();
        if (name.isEmpty())
            return QByteArray("");
        return QFile::encodeName(folders.filePath(name));
    };
    EnvironmentSetting system("GST_PLUGIN_SYSTEM_PATH", value(systemPath));
    EnvironmentSetting system10("GST_PLUGIN_SYSTEM_PATH_1_0", value(systemPath10));
    EnvironmentSetting extra("GST_PLUGIN_PATH", value(extraPath));
    EnvironmentSetting extra10("GST_PLUGIN_PATH_1_0", QByteArray());

    writeSeconds(input(QStringLiteral("a.wav")), 1.0);
    ConfigureCallbox page(nullptr, &s_dialogs);
    choose(page, kKinds[0], input(QStringLiteral("a.wav")));
    auto *problem = page.findChild<QLabel *>(QStringLiteral("PreviewProblem_assurance"));
    QVERIFY(problem);

    LogCapture log;
    child<QPushButton>(page, kKinds[0].play)->click();
    QVERIFY(!page.findChild<QMediaPlayer *>());
    QCOMPARE(readyKinds(page), QStringLiteral("100"));
    QVERIFY(!problem->isHidden());
    QCOMPARE(problem->text(), QStringLiteral("This message could not be played: no audio player plugins are "
                                             "installed: install %1.")
                                  .arg(package));
    QVERIFY(log.contains(QtWarningMsg, QStringLiteral("preview failed")));
}

namespace {
// Puts the page's texts into French, from the catalogue built beside the
// test, which `french` keeps for the test to look into; false without it.
bool retranslateInFrench(ConfigureCallbox &page, QTranslator &french)
{
    if (!french.load(QCoreApplication::applicationDirPath() + QStringLiteral("/translations/i18n_fr.qm")))
        return false;
    QCoreApplication::installTranslator(&french);
    page.retranslate();
    QCoreApplication::removeTranslator(&french);
    return true;
}
} // namespace

// A language change puts the form texts back into the name fields; the
// chosen files stay chosen.
void AudioTest::languageChange()
{
    // The chosen file's name stays in its field in the new language; the
    // fields without a file take the new language's text.
    writeSeconds(input(QStringLiteral("a.wav")), 1.0);
    ConfigureCallbox page(nullptr, &s_dialogs);
    choose(page, kKinds[0], input(QStringLiteral("a.wav")));
    QCOMPARE(child<QLineEdit>(page, kKinds[0].name)->text(), QStringLiteral("a.wav"));

    QTranslator french;
    QVERIFY2(retranslateInFrench(page, french), "the catalogues are built beside the test");

    QCOMPARE(child<QLineEdit>(page, kKinds[0].name)->text(), QStringLiteral("a.wav"));
    QCOMPARE(child<QLineEdit>(page, kKinds[0].name)->styleSheet(), Style::fileNameChosen());
    for (const Kind &kind : {kKinds[1], kKinds[2]}) {
        const QString shown = child<QLineEdit>(page, kind.name)->text();
        QCOMPARE(shown, french.translate("ConfigureCallbox", kind.formText));
        QVERIFY2(shown != QLatin1String(kind.formText), "the catalogue has the field's text");
    }
    QCOMPARE(readyKinds(page), QStringLiteral("100"));
    QCOMPARE(uploadPath(page, 0), OwnUserCache::converted(QStringLiteral("afromwav.wav")));
}

void AudioTest::previewProblemInNewLanguage_data()
{
    QTest::addColumn<int>("plays");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("reasonSource"); // the page's own words; empty: the player's, kept as said

    QTest::newRow("the page's reason") << int(FakePreview::Plays::Never) << "gstreamer1.0-plugins-good"
                                       << "no audio player plugins are installed: install %1";
    QTest::newRow("the player's own words") << int(FakePreview::Plays::Fails) << QString() << QString();
}

// The words under a card that could not play its message change language
// with the rest of the page, the reason with them.
void AudioTest::previewProblemInNewLanguage()
{
    QFETCH(int, plays);
    QFETCH(QString, missing);
    QFETCH(QString, reasonSource);

    writeSeconds(input(QStringLiteral("a.wav")), 1.0);
    ConfigureCallbox page(nullptr, &s_dialogs);
    page.setPreviewMaker([&](QObject *, const MessagePreview::Events &events) -> MessagePreview * {
        return new FakePreview(events, FakePreview::Plays(plays), missing);
    });
    choose(page, kKinds[0], input(QStringLiteral("a.wav")));
    auto *problem = page.findChild<QLabel *>(QStringLiteral("PreviewProblem_assurance"));
    QVERIFY(problem);
    child<QPushButton>(page, kKinds[0].play)->click();
    QTRY_VERIFY(!problem->isHidden());
    const QString english = problem->text();

    QTranslator french;
    QVERIFY2(retranslateInFrench(page, french), "the catalogues are built beside the test");

    QString reason = QStringLiteral("Could not open audio device");
    if (!reasonSource.isEmpty())
        reason = french.translate("ConfigureCallbox", qPrintable(reasonSource)).arg(missing);
    QVERIFY2(!reason.isEmpty(), "the catalogue has the reason");
    const QString told = french.translate("MessageSlot", "This message could not be played: %1.").arg(reason);
    QVERIFY2(told != english, "the catalogue has the sentence");
    QCOMPARE(problem->text(), told);
}

QTEST_MAIN(AudioTest)
#include "tst_audio.moc"
