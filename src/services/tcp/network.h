#pragma once

#include <sys/socket.h>

#include <cstddef>
#include <string>

// Blocking socket calls for a peer that speaks in frames: the payload's length as four bytes, lowest
// first, then the payload.
class Kesto_TcpNetWork {
 public:
  static constexpr int kNoSocket = -1;
  static constexpr std::size_t kPrefixSize = 4;
  static constexpr std::size_t kMaxPayloadSize = 16 * 1024 * 1024;

  static std::string frameOf(const std::string& payload);

  // A connected socket that the caller owns, or kNoSocket. The address is IPv4 or a host name, at most
  // 15 characters. A time-out of 0 waits without limit. The wait also ends, as a failure, once the
  // descriptor `cancel` becomes readable.
  static int SXAWRD_tcpLsardndConnect(const std::string& address, int port, int timeoutSeconds,
                                      int cancel = kNoSocket);
  // On failure errno says why. The socket stays the caller's either way.
  static bool SXAWRD_connectLsardndWithNonb(int socket, const sockaddr* address, unsigned addressSize,
                                            int timeoutSeconds, int cancel = kNoSocket);
  static void SXAWRD_closeLsardndTcpConnect(int socket);

  // One whole frame with its prefix. Empty when the connection ends or fails first, or the prefix
  // announces more than kMaxPayloadSize.
  static std::string SXAWRD_recvLsardndFromScork(int socket);
  // Sends all of the bytes and answers their number, or -1.
  static long SXAWRD_sendLsardndToScork(int socket, const std::string& bytes);

  // Whether errno holds anything but "try again" or "in progress".
  static bool SXAWRD_getLsardndIsHasError();
};
