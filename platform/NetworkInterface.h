#pragma once
// The computer's network interfaces and its connection, as the system reports
// them.
#include <functional>
#include <vector>
#include "platform/String.h"

struct ifaddrs;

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

// While one lives, the questions above are answered from one reading of the
// system's interfaces, made when it was created, instead of a reading each.
class NetworkInterfacesPass {
public:
  NetworkInterfacesPass();
  ~NetworkInterfacesPass();
  NetworkInterfacesPass(const NetworkInterfacesPass&) = delete;
  NetworkInterfacesPass& operator=(const NetworkInterfacesPass&) = delete;

private:
  bool outermost_;
};

// What the system's list of interface addresses (getifaddrs) says.
struct NetworkReading {
  std::vector<NetworkInterface> Interfaces;  // as System gives them
  bool Connected = false;                    // as Network::IsConnected
};
NetworkReading ReadNetworkInterfaces(const ifaddrs* list);

// Tests replace what the system reports; an empty function: the system's.
void SetNetworkInterfacesForTesting(std::function<std::vector<NetworkInterface>()> interfaces);
void SetNetworkConnectedForTesting(std::function<bool()> connected);
