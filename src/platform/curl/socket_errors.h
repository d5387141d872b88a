// Socket failures as the download log words them, under their Windows Sockets numbers.
#pragma once

#include <string>

namespace sonavel {

// "<text> (에러 #<number>)" for a Linux errno value.
std::string SocketErrorReason(int error);

// The same for a failed connection, with "연결할 수 없음: " in front when no attempt was even made.
std::string ConnectErrorReason(int error);

}  // namespace sonavel
