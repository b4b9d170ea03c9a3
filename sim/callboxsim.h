#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QWaitCondition>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <thread>

// A stand-in for the call box. It opens a pseudo-terminal pair, serves the
// master end on a thread of its own and answers every frame that arrives on
// the slave end (portName(), which QSerialPort opens like a COM port):
//
//   AppCfgMsg            -> AppCfgInfoMsg (size, packet count, CRC-16 of the configuration)
//   AckMsg during a read -> the next AppCfgDataMsg; after the last packet: nothing
//   NackMsg              -> nothing; a read in progress stops
//   AppCfgUpdateInfoMsg, AppInfoMsg, AudioInfoMsg -> AckMsg; a transfer starts
//   AppCfgUpdateDataMsg, AppDataMsg, AudioDataMsg -> AckMsg when the index is the
//                           next one, the CRC-16 matches and the data fit the
//                           announced size; NackMsg otherwise
//   anything else, or bytes that are no frame -> NackMsg
//
// Like the call box it refuses, with NackMsg, every frame that is not well
// formed: an end byte other than 0x86; a fixed-size message (AppCfgMsg,
// AckMsg, NackMsg and the three announcements) that is not exactly its size;
// a data packet whose size field does not account for the frame's bytes or
// lies outside 1..1024, or whose CRC-16 does not match; a deployment other
// than one packet of 46 bytes; an announcement whose packet count does not
// fit its size. A refused frame stores nothing and changes no state.
// Framing, parsing and the CRC-16 are the simulator's own (callboxsim_frame.h,
// callboxsim_reader.h), not the tool's.
//
// It keeps its own state: the 46-byte record (replaced by a complete 46-byte
// deployment), the 8-byte version, the 16-byte serial number, the software
// image of the latest update and the data of the latest upload to each of
// the twelve audio slots (the header packet included), each in index order.
//
// Configure it before start(); faults, state and traffic may be read or
// changed at any time, from any thread. stop(), unplug() and the destructor
// return promptly whatever the simulator is doing, even in the middle of a
// slow reply.
class CallboxSim
{
public:
    static constexpr int kRecordSize = 46;
    static constexpr int kVersionSize = 8;
    static constexpr int kSerialSize = 16;
    static constexpr int kSettingsSize = 14; // the part of the record the short form carries
    static constexpr int kAudioSlots = 12;
    static constexpr quint8 kAnyType = 0; // matches frames of every type in a Fault

    // How a read sends the configuration: Full is the record, the version and
    // the serial number (70 bytes); Short is the 14 settings bytes, the version
    // and the serial number (38 bytes).
    enum class CfgForm { Full, Short };

    // A fault: what the simulator does to its reply when it receives the nth
    // frame of type onType. Every matching fault applies, in the order added.
    // A reply that a fault replaces, breaks or withholds counts as refused:
    // the data of that frame are not stored (but for Lost).
    struct Fault {
        enum Action {
            Nack,       // reply NackMsg (code 1) instead
            OtherType,  // reply a frame of type `value` without payload instead
            WrongStart, // the reply (AckMsg when there is none) starts with 0x5A
            BadCrc,     // the configuration data packet's checksum has bit 0 flipped
            WrongIndex, // the configuration data packet's index is one too high
            Raw,        // send `raw` as it stands instead
            Silence,    // send nothing
            Lost,       // store the frame's data as accepted, then send nothing: the reply lost on the way
            DropLink,   // send the first `value` bytes of the reply, then close the link
            Dribble,    // send the reply one byte at a time, `value` ms apart (0: 2 ms)
            Split,      // send the reply in pieces of `value` bytes (0: 1), 20 ms apart
            Trickle,    // send the reply's first four bytes (start, length, type) at once,
                        // then the rest one byte every `value` ms (0: 1000 ms); with Raw,
                        // the raw bytes trickle
        };

        Fault(quint8 onType = kAnyType, int nth = 1, Action action = Nack, int value = 0,
              const QByteArray &raw = QByteArray())
            : onType(onType), nth(nth), action(action), value(value), raw(raw)
        {
        }

        quint8 onType; // type of the frame received; kAnyType: every frame
        int nth;       // 1: the first such frame received, 2: the second...; 0: every one
        Action action;
        int value;
        QByteArray raw;
    };

    enum class Direction { Received, Sent };
    // Called on the simulator's thread for every frame received and every reply sent.
    using Observer = std::function<void(Direction, const QByteArray &)>;

    CallboxSim();
    ~CallboxSim(); // stop()
    CallboxSim(const CallboxSim &) = delete;
    CallboxSim &operator=(const CallboxSim &) = delete;

    // --- set-up ---------------------------------------------------------
    void setCfgForm(CfgForm form);
    // Sizes of the configuration data packets of a read. Empty (the default):
    // one packet. Sizes beyond the configuration are filled with zero bytes.
    void setCfgPackets(const QList<int> &sizes);
    // Size and packet count announced by AppCfgInfoMsg; -1 (the default): the
    // configuration's size and the number of packets.
    void setAnnouncedCfg(int size, int packetCount);
    void setRecord(const QByteArray &record);   // 46 bytes
    void setVersion(const QByteArray &version); // 8 bytes
    void setSerial(const QByteArray &serial);   // 16 bytes
    void addFault(const Fault &fault);
    void clearFaults();
    void setObserver(Observer observer);
    // Whether received() and sent() keep the traffic (the default). A
    // simulator that serves for hours keeps nothing, so that it does not grow
    // with every transfer; the observer still sees every frame.
    void setTrafficKept(bool kept);
    // Paces the link as a serial line of this many bits per second (ten bits
    // a byte): every frame received and every reply sent takes its time on
    // the wire before the reply goes. 0 (the default): as fast as the
    // pseudo-terminal goes.
    void setLineRate(int bitsPerSecond);
    // The time the traffic so far took on the paced line, in microseconds.
    qint64 wireMicroseconds() const;

    // --- running --------------------------------------------------------
    // Opens the pseudo-terminal and starts serving. False when it cannot.
    bool start();
    // The path of the slave end, to be opened as the call box's port.
    QString portName() const;
    // Closes the master end, as when the cable is pulled, and stops serving.
    void unplug();
    // Stops serving and closes both ends.
    void stop();
    // True once the link was dropped by unplug() or a DropLink fault.
    bool linkDropped() const;
    // Writes `bytes` into the link as they stand, without any frame received,
    // as line noise would. The bytes go out between replies or between the
    // pieces of a slow reply. From any thread: returns once they are written
    // (true), or false when the simulator is not serving. Called from the
    // observer, it returns at once and the bytes follow the current reply.
    bool injectNoise(const QByteArray &bytes);

    // --- state and traffic ------------------------------------------------
    QByteArray record() const;
    QByteArray version() const;
    QByteArray serial() const;
    // The configuration a read sends, in the chosen form.
    QByteArray cfgPayload() const;
    QByteArray image() const;
    QByteArray audio(int slot) const;
    // Every whole frame received (also those the simulator refused), and
    // every reply sent (as written: faults included) and every noise
    // injected, in order.
    QList<QByteArray> received() const;
    QList<QByteArray> sent() const;
    // Received frames of one type.
    QList<QByteArray> received(quint8 type) const;

    // Reads a fault from its text form TYPE:NTH:ACTION[:VALUE]: TYPE the type
    // of the frame received in hex, or "any"; NTH as Fault::nth; ACTION one of
    // nack, other-type (VALUE: type in hex), wrong-start, bad-crc,
    // wrong-index, raw (VALUE: the bytes in hex, needed), silence, lost, drop,
    // dribble, split, trickle (VALUE: decimal, as Fault::value). False, with
    // *fault in an unspecified state, when the text is none.
    static bool parseFault(const QString &text, Fault *fault);
    // The ACTION words parseFault() takes, in the order listed above.
    static QStringList faultActionNames();

    // The default contents: the factory record named "CB Unnamed", version and serial number.
    static QByteArray defaultRecord();
    static QByteArray defaultVersion();
    static QByteArray defaultSerial();

private:
    // A transfer from the tool in progress: announced size, next index, data so far.
    struct Transfer {
        bool active = false;
        quint32 total = 0;
        int nextIndex = 0;
        QByteArray data;
    };
    enum class Target { None, Record, Image, Audio };
    struct Noise {
        quint64 ticket = 0;
        QByteArray bytes;
        bool awaited = false; // a caller waits for the result
    };
    struct Reply {
        QByteArray bytes;
        bool dropAfter = false;
        int dropKeep = 0;
        int gapMs = 0;     // pause between pieces
        int headSize = 0;  // bytes of the first piece; 0: pieceSize
        int pieceSize = 0; // 0: all at once
    };

    void run();
    void handleFrame(const QByteArray &frame);
    Reply replyFor(const QByteArray &frame);
    QByteArray answer(const QByteArray &frame, bool accept, bool badCrc, bool wrongIndex);
    QByteArray nextCfgPacket(bool badCrc, bool wrongIndex);
    QByteArray startTransfer(Target target, quint32 total, int slot, bool accept);
    QByteArray receiveData(Target target, const QByteArray &frame, int indexWidth, bool accept);
    void refuseJunk(const QByteArray &junk);
    void send(const Reply &reply);
    bool writeAll(const char *data, int size);
    bool pause(int ms); // false when asked to stop meanwhile
    bool payWire(int bytes); // waits the bytes' time on a paced line; false when asked to stop
    bool stopping() const;
    void writeNoise();
    void drainWake();
    void closeMaster();
    void finishServing();
    void wake();
    void logTraffic(Direction direction, const QByteArray &bytes);

    static QByteArray ack();
    static QByteArray nack();
    static QByteArray shortFrame(quint8 type);

    mutable QMutex m_lock;
    // set-up
    CfgForm m_form = CfgForm::Full;
    QList<int> m_packets;
    int m_announcedSize = -1;
    int m_announcedCount = -1;
    QList<Fault> m_faults;
    Observer m_observer;
    bool m_trafficKept = true;
    std::atomic_int m_lineRate{0};
    std::atomic<qint64> m_wireUs{0};
    qint64 m_owedUs = 0; // server thread only: line time not yet waited
    // state
    QByteArray m_record;
    QByteArray m_version;
    QByteArray m_serial;
    QByteArray m_image;
    std::array<QByteArray, kAudioSlots> m_audio;
    std::map<int, int> m_counts; // frames received per type, kAnyType: all
    // configuration read in progress
    bool m_reading = false;
    QByteArray m_readPayload;
    QList<int> m_readPlan;
    int m_readNext = 0;
    int m_readOffset = 0;
    // transfer from the tool in progress
    Target m_target = Target::None;
    int m_slot = 0;
    Transfer m_transfer;
    // traffic
    QList<QByteArray> m_received;
    QList<QByteArray> m_sent;
    // noise waiting for the simulator's thread
    bool m_serving = false; // the thread runs and takes noise
    std::thread::id m_serverId;
    QList<Noise> m_noise;
    quint64 m_noiseQueued = 0;
    std::map<quint64, bool> m_noiseResults; // ticket -> written, for callers waiting
    QWaitCondition m_noiseDone;

    // link
    int m_master = -1;
    int m_slave = -1;
    int m_wake[2] = {-1, -1};
    QString m_portName;
    std::thread m_thread;
    std::atomic_bool m_stopRequested{false};
    std::atomic_bool m_unplugRequested{false};
    std::atomic_bool m_linkDropped{false};
};
