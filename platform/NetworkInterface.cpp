/*
 * Reads the system's interface list with getifaddrs and turns it into a NetworkReading: the
 * non-loopback interfaces and whether any of them is connected. ReadNetworkInterfaces folds the
 * list's entries into one Gathered record per interface name. It then drops loopback and sets
 * Connected from the up, running and has-address state. The public questions answer from a test
 * override when one is set. Otherwise they use the reading held by a NetworkInterfacesPass, or
 * else a fresh getifaddrs call. Nested passes share the outermost one's reading, and only that
 * pass clears it.
 */
#include "platform/NetworkInterface.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <optional>

#include "platform/Exceptions.h"

namespace {
// The text given for a missing IPv4 address or subnet mask.
constexpr const char* kNoAddress = "0.0.0.0";

std::function<std::vector<NetworkInterface>()>& InterfacesOverride() {
  static std::function<std::vector<NetworkInterface>()> interfaces;
  return interfaces;
}
std::function<bool()>& ConnectedOverride() {
  static std::function<bool()> connected;
  return connected;
}

// The reading of the pass under way, if any.
std::optional<NetworkReading>& PassReading() {
  // Empty outside a pass. It is also empty inside a pass whose own read failed, in which case each
  // question reads the system itself.
  static std::optional<NetworkReading> reading;
  return reading;
}

// One interface while the list is read: every entry of the list names one
// interface (an address's label "eth0:1" names "eth0").
struct Gathered {
  std::string name;
  unsigned flags = 0;
  // Starts with no IPv4 address, mask or hardware address, so an interface lacking one reports the
  // default.
  NetworkInterface described{kNoAddress, "", kNoAddress};
  bool hasIPv4 = false;
  bool hasAddress = false;
};

std::string InterfaceName(const char* label) {
  const std::string name(label ? label : "");
  // A null label gives the empty name. Without a colon, find gives npos and substr keeps the whole
  // label.
  return name.substr(0, name.find(':'));
}

String DottedIPv4(const sockaddr* address) {
  if (!address || address->sa_family != AF_INET) return kNoAddress;
  char text[INET_ADDRSTRLEN] = {};
  const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(address);
  return inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text) ? String(text) : String(kNoAddress);
}

// "AA:BB:CC:DD:EE:FF"; empty for an interface without a hardware address.
String HardwareAddress(const sockaddr* address) {
  // Called only for AF_PACKET entries, whose address is a sockaddr_ll. sll_halen bytes are
  // written, capped at the size of sll_addr: six bytes 00 1A 2B 3C 4D 5E give "00:1A:2B:3C:4D:5E".
  const auto* link = reinterpret_cast<const sockaddr_ll*>(address);
  String text;
  for (int i = 0; i < link->sll_halen && i < static_cast<int>(sizeof link->sll_addr); ++i) {
    if (i > 0) text += ':';
    text += QString::asprintf("%02X", link->sll_addr[i]);
  }
  return text;
}

void Gather(Gathered& found, const ifaddrs& entry) {
  // Each entry overwrites the flags, so the last entry of a name decides them.
  found.flags = entry.ifa_flags;
  const sockaddr* address = entry.ifa_addr;
  // An entry without an address still contributes its flags.
  if (!address) return;
  switch (address->sa_family) {
    case AF_PACKET: found.described.MACAddress = HardwareAddress(address); break;
    case AF_INET:
      found.hasAddress = true;
      if (found.hasIPv4) break;  // the first IPv4 address is the interface's
      found.hasIPv4 = true;
      found.described.IPAddress = DottedIPv4(address);
      found.described.SubnetMask = DottedIPv4(entry.ifa_netmask);
      break;
    // An IPv6 address counts towards being connected but is not shown.
    case AF_INET6: found.hasAddress = true; break;
    default: break;
  }
}

NetworkReading ReadSystem() {
  ifaddrs* list = nullptr;
  // RuntimeException goes to the caller. The pass constructor swallows it, while the public
  // questions let it through.
  if (getifaddrs(&list) != 0) throw RuntimeException("the network interfaces cannot be read");
  const NetworkReading reading = ReadNetworkInterfaces(list);
  freeifaddrs(list);
  return reading;
}

// The held reading is copied for each question.
NetworkReading Reading() { return PassReading() ? *PassReading() : ReadSystem(); }

std::vector<NetworkInterface> Interfaces() {
  // The override replaces only the list; IsConnected has its own override.
  if (InterfacesOverride()) return InterfacesOverride()();
  return Reading().Interfaces;
}
}  // namespace

NetworkReading ReadNetworkInterfaces(const ifaddrs* list) {
  std::vector<Gathered> interfaces;  // in the order the list first names them
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    const std::string name = InterfaceName(entry->ifa_name);
    // A linear search by name merges "eth0" and "eth0:1" into one record.
    auto found = std::find_if(interfaces.begin(), interfaces.end(), [&](const Gathered& g) { return g.name == name; });
    // A new name is appended, which keeps the order of first appearance.
    if (found == interfaces.end()) found = interfaces.insert(interfaces.end(), Gathered{name});
    Gather(*found, *entry);
  }
  NetworkReading reading;
  for (const Gathered& found : interfaces) {
    // Loopback is left out of both the list and the connection test.
    if (found.flags & IFF_LOOPBACK) continue;
    reading.Interfaces.push_back(found.described);
    const bool upAndRunning = (found.flags & IFF_UP) && (found.flags & IFF_RUNNING);
    // For example, an interface that is up and running with only an IPv6 address sets Connected;
    // one that is up but not running does not.
    if (upAndRunning && found.hasAddress) reading.Connected = true;
  }
  return reading;
}

// Outside a pass each call reads the system afresh, so the count and a later GetNetworkInterface
// agree only within one NetworkInterfacesPass.
int System::NetworkInterfaceCount() { return static_cast<int>(Interfaces().size()); }

NetworkInterface System::GetNetworkInterface(int index) {
  const std::vector<NetworkInterface> interfaces = Interfaces();
  if (index < 0 || index >= static_cast<int>(interfaces.size()))
    throw OutOfBoundsException("network interface " + std::to_string(index));
  return interfaces[static_cast<size_t>(index)];
}

bool Network::IsConnected() {
  if (ConnectedOverride()) return ConnectedOverride()();
  return Reading().Connected;
}

// A list that cannot be read now is left to each question, which then raises
// where its caller expects it.
NetworkInterfacesPass::NetworkInterfacesPass() : outermost_(!PassReading()) {
  if (!outermost_) return;
  try {
    PassReading() = ReadSystem();
  } catch (const RuntimeException&) {
  }
}

NetworkInterfacesPass::~NetworkInterfacesPass() {
  // Only the outermost pass clears the reading, so an inner pass ending leaves the outer one's
  // reading in place.
  if (outermost_) PassReading().reset();
}

// An empty function brings back the system's list; the connection override is set separately.
void SetNetworkInterfacesForTesting(std::function<std::vector<NetworkInterface>()> interfaces) {
  InterfacesOverride() = std::move(interfaces);
}

void SetNetworkConnectedForTesting(std::function<bool()> connected) { ConnectedOverride() = std::move(connected); }
