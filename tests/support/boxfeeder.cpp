/*
 * Spreads simulated call boxes over sockets and swaps them as a station works through them. The
 * constructor queues each box at a socket, plug() moves the head of a queue into the port list
 * that discovery() reads, and feed() ties this to the station's signals, so that a box's end makes
 * room for the next.
 */
#include "boxfeeder.h"

#include "fakeports.h"

BoxFeeder::BoxFeeder(const QStringList &serials, int lanes, int lineRate) : m_serials(serials)
{
    for (int i = 0; i < serials.size(); ++i) {
        m_sims.push_back(std::make_unique<CallboxSim>());
        const QByteArray serial = serials.at(i).toLatin1();
        // Spaces pad the serial to the simulator's fixed size. m_socketOf is keyed by the unpadded
        // serial, so a report line must carry that form to find its socket.
        m_sims.back()->setSerial(serial + QByteArray(CallboxSim::kSerialSize - serial.size(), ' '));
        if (lineRate > 0)
            m_sims.back()->setLineRate(lineRate);
        m_started = m_sims.back()->start() && m_started;
        // Round robin: with 2 lanes, boxes 0, 2 and 4 queue at 1-1.1, boxes 1 and 3 at 1-1.2.
        const QString socket = QStringLiteral("1-1.%1").arg(i % lanes + 1);
        m_queue[socket].append(i);
        m_socketOf.insert(serials.at(i), socket);
    }
}

PortDiscovery BoxFeeder::discovery()
{
    return PortDiscovery([this] { return m_ports; });
}

void BoxFeeder::plug(const QString &socket)
{
    if (m_queue.value(socket).isEmpty())
        return;
    const int box = m_queue[socket].takeFirst();
    SerialPortEntry entry = callBoxPort(m_sims.at(size_t(box))->portName());
    entry.position = socket;
    m_ports.append(entry);
}

void BoxFeeder::feed(ProvisioningStation &station, std::function<void(const ProvisionReport::Line &)> ended,
                     std::function<void()> done)
{
    QObject::connect(&station, &ProvisioningStation::laneChanged, &station, [this](const StationLane &lane) {
        // remove() succeeds once per emptied socket, so a repeated Waiting plugs nothing more.
        if (lane.state == StationLane::State::Waiting && m_emptied.remove(lane.position))
            plug(lane.position);
    });
    QObject::connect(&station, &ProvisioningStation::boxFinished, &station,
                     [this, ended, done](int, const ProvisionReport::Line &line, const QString &) {
                         ended(line);
                         const QString socket = m_socketOf.value(line.serial);
                         for (int i = 0; i < m_ports.size(); ++i) {
                             if (m_ports.at(i).position == socket)
                                 m_ports.removeAt(i--);
                         }
                         m_emptied.insert(socket);
                         if (++m_ended == m_serials.size())
                             done();
                     });
    for (auto it = m_queue.cbegin(); it != m_queue.cend(); ++it)
        plug(it.key());
}
