#pragma once
// The computer's network interfaces and its connection, as the system reports
// them.
#include <functional>
#include <vector>
#include "platform/String.h"

// One interface: its IPv4 address in dotted form ("0.0.0.0" when it has none),
// its hardware address and its subnet mask.
struct NetworkInterface {
  String IPAddress;
  String MACAddress;
  String SubnetMask;
};

namespace System {
// The interfaces other than loopback, in the system's order.
int NetworkInterfaceCount();
// Raises OutOfBoundsException outside 0 to NetworkInterfaceCount() - 1.
NetworkInterface GetNetworkInterface(int index);
}  // namespace System

namespace Network {
// True when an interface other than loopback is up and running with an address.
bool IsConnected();
}  // namespace Network

// Tests replace what the system reports; an empty function: the system's.
void SetNetworkInterfacesForTesting(std::function<std::vector<NetworkInterface>()> interfaces);
void SetNetworkConnectedForTesting(std::function<bool()> connected);
