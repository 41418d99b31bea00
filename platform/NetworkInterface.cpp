#include "platform/NetworkInterface.h"

#include <QNetworkInterface>

#include "platform/Exceptions.h"

namespace {
constexpr const char* kNoAddress = "0.0.0.0";

std::function<std::vector<NetworkInterface>()>& InterfacesOverride() {
  static std::function<std::vector<NetworkInterface>()> interfaces;
  return interfaces;
}
std::function<bool()>& ConnectedOverride() {
  static std::function<bool()> connected;
  return connected;
}

// The interface's first IPv4 address with its mask; "0.0.0.0" for both when it
// has none.
NetworkInterface Described(const QNetworkInterface& system) {
  NetworkInterface described{kNoAddress, system.hardwareAddress(), kNoAddress};
  for (const QNetworkAddressEntry& entry : system.addressEntries()) {
    if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol) continue;
    described.IPAddress = entry.ip().toString();
    described.SubnetMask = entry.netmask().toString();
    break;
  }
  return described;
}

std::vector<NetworkInterface> Interfaces() {
  if (InterfacesOverride()) return InterfacesOverride()();
  std::vector<NetworkInterface> interfaces;
  for (const QNetworkInterface& system : QNetworkInterface::allInterfaces())
    if (!system.flags().testFlag(QNetworkInterface::IsLoopBack)) interfaces.push_back(Described(system));
  return interfaces;
}
}  // namespace

int System::NetworkInterfaceCount() { return static_cast<int>(Interfaces().size()); }

NetworkInterface System::GetNetworkInterface(int index) {
  const std::vector<NetworkInterface> interfaces = Interfaces();
  if (index < 0 || index >= static_cast<int>(interfaces.size()))
    throw OutOfBoundsException("network interface " + std::to_string(index));
  return interfaces[static_cast<size_t>(index)];
}

bool Network::IsConnected() {
  if (ConnectedOverride()) return ConnectedOverride()();
  for (const QNetworkInterface& system : QNetworkInterface::allInterfaces()) {
    const auto flags = system.flags();
    if (!flags.testFlag(QNetworkInterface::IsLoopBack) && flags.testFlag(QNetworkInterface::IsUp) &&
        flags.testFlag(QNetworkInterface::IsRunning) && !system.addressEntries().isEmpty())
      return true;
  }
  return false;
}

void SetNetworkInterfacesForTesting(std::function<std::vector<NetworkInterface>()> interfaces) {
  InterfacesOverride() = std::move(interfaces);
}

void SetNetworkConnectedForTesting(std::function<bool()> connected) { ConnectedOverride() = std::move(connected); }
