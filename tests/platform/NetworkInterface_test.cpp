// The interfaces and the connection read from the system's list of interface
// addresses.
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>

#include <gtest/gtest.h>
#include <deque>

#include "platform/NetworkInterface.h"

namespace {
// The pair of flags an interface needs, besides an address, for the reading to count as connected.
constexpr unsigned kUpAndRunning = IFF_UP | IFF_RUNNING;

// A list of interface addresses as getifaddrs makes it, in the order added.
class AddressList {
public:
  // Builds an AF_PACKET entry whose sll_addr holds the hardware bytes and sll_halen their count,
  // with no mask. An empty vector gives sll_halen 0, which reads as an empty MAC address, as for
  // tun0.
  AddressList& Link(const char* name, unsigned flags, std::vector<unsigned char> hardware) {
    sockaddr_ll& link = links_.emplace_back();
    link.sll_family = AF_PACKET;
    link.sll_halen = static_cast<unsigned char>(hardware.size());
    std::copy(hardware.begin(), hardware.end(), link.sll_addr);
    return Add(name, flags, reinterpret_cast<sockaddr*>(&link), nullptr);
  }
  AddressList& IPv4(const char* name, unsigned flags, const char* address, const char* mask) {
    return Add(name, flags, Inet(address), Inet(mask));
  }
  // Only the family is set: no address bytes and no mask, which is all the connection cases look
  // at.
  AddressList& IPv6(const char* name, unsigned flags) {
    sockaddr_in6& ipv6 = ipv6s_.emplace_back();
    ipv6.sin6_family = AF_INET6;
    return Add(name, flags, reinterpret_cast<sockaddr*>(&ipv6), nullptr);
  }
  // A null head stands for an empty list, as ReadNetworkInterfaces(nullptr) does below.
  const ifaddrs* First() const { return entries_.empty() ? nullptr : &entries_.front(); }

private:
  sockaddr* Inet(const char* text) {
    sockaddr_in& ipv4 = ipv4s_.emplace_back();
    ipv4.sin_family = AF_INET;
    inet_pton(AF_INET, text, &ipv4.sin_addr);
    return reinterpret_cast<sockaddr*>(&ipv4);
  }
  // Each new entry is value-initialised, so its ifa_next is null and it ends the list; the entry
  // before it is then pointed at it. Appending to a deque keeps references to earlier elements
  // valid, so these links and the sockaddr pointers stay good while the list lives.
  AddressList& Add(const char* name, unsigned flags, sockaddr* address, sockaddr* mask) {
    ifaddrs& entry = entries_.emplace_back();
    entry.ifa_name = const_cast<char*>(name);
    entry.ifa_flags = flags;
    entry.ifa_addr = address;
    entry.ifa_netmask = mask;
    if (entries_.size() > 1) entries_[entries_.size() - 2].ifa_next = &entry;
    return *this;
  }
  std::deque<ifaddrs> entries_;
  std::deque<sockaddr_ll> links_;
  std::deque<sockaddr_in> ipv4s_;
  std::deque<sockaddr_in6> ipv6s_;
};

void ExpectInterface(const NetworkInterface& actual, const NetworkInterface& expected) {
  EXPECT_EQ(actual.IPAddress, expected.IPAddress);
  EXPECT_EQ(actual.MACAddress, expected.MACAddress);
  EXPECT_EQ(actual.SubnetMask, expected.SubnetMask);
}

// lo is left out as a loopback, and eth0:1, with no link entry of its own, adds no interface. The
// IPv6 entry changes nothing, and interfaces come in the order of their link entries.
TEST(ReadNetworkInterfaces, GivesEachInterfaceButLoopbackWithItsFirstIPv4Address) {
  AddressList list;
  list.Link("lo", kUpAndRunning | IFF_LOOPBACK, {0, 0, 0, 0, 0, 0})
      .Link("eth0", kUpAndRunning, {0x52, 0x54, 0x00, 0xab, 0x0c, 0xde})
      .Link("wlan0", IFF_UP, {0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0x02})
      .Link("tun0", kUpAndRunning, {})
      .IPv4("lo", kUpAndRunning | IFF_LOOPBACK, "127.0.0.1", "255.0.0.0")
      .IPv4("eth0", kUpAndRunning, "192.168.1.20", "255.255.255.0")
      .IPv4("eth0:1", kUpAndRunning, "10.1.2.3", "255.0.0.0")  // a second address, under a label
      .IPv4("tun0", kUpAndRunning, "10.8.0.2", "255.255.255.252")
      .IPv6("eth0", kUpAndRunning);
  const NetworkReading reading = ReadNetworkInterfaces(list.First());
  ASSERT_EQ(reading.Interfaces.size(), 3u);
  ExpectInterface(reading.Interfaces[0], {"192.168.1.20", "52:54:00:AB:0C:DE", "255.255.255.0"});
  // wlan0 has no IPv4 entry, so its address and mask read 0.0.0.0. It is still listed although it
  // is only up, not running.
  ExpectInterface(reading.Interfaces[1], {"0.0.0.0", "AA:BB:CC:DD:EE:02", "0.0.0.0"});
  ExpectInterface(reading.Interfaces[2], {"10.8.0.2", "", "255.255.255.252"});
}

// flags go on every entry of the case; ipv4 and ipv6 choose which address entries follow the link
// entry.
struct ConnectionCase {
  const char* name;
  unsigned flags;
  bool ipv4, ipv6;
  bool connected;
};

class Connection : public ::testing::TestWithParam<ConnectionCase> {};

TEST_P(Connection, NeedsAnInterfaceUpAndRunningWithAnAddress) {
  const ConnectionCase& c = GetParam();
  AddressList list;
  list.Link("eth0", c.flags, {1, 2, 3, 4, 5, 6});
  if (c.ipv4) list.IPv4("eth0", c.flags, "192.168.1.20", "255.255.255.0");
  if (c.ipv6) list.IPv6("eth0", c.flags);
  EXPECT_EQ(ReadNetworkInterfaces(list.First()).Connected, c.connected);
}

// Up and running with either kind of address connects. A link entry alone, up without running, or
// a loopback even with both addresses does not.
INSTANTIATE_TEST_SUITE_P(Cases, Connection,
                         ::testing::Values(ConnectionCase{"UpRunningIPv4", kUpAndRunning, true, false, true},
                                           ConnectionCase{"UpRunningIPv6Only", kUpAndRunning, false, true, true},
                                           ConnectionCase{"UpRunningNoAddress", kUpAndRunning, false, false, false},
                                           ConnectionCase{"UpNotRunning", IFF_UP, true, true, false},
                                           ConnectionCase{"Loopback", kUpAndRunning | IFF_LOOPBACK, true, true, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ReadNetworkInterfaces, AnEmptyListHasNoInterfaceAndNoConnection) {
  const NetworkReading reading = ReadNetworkInterfaces(nullptr);
  EXPECT_TRUE(reading.Interfaces.empty());
  EXPECT_FALSE(reading.Connected);
}
}  // namespace
