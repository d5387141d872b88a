#include "platform/curl/socket_errors.h"

#include <algorithm>
#include <cerrno>

#include "text/text.h"

namespace sonavel {
namespace {

struct SocketError {
    int error;
    int number;
    std::string_view text;
};

// A number that Linux has no errno value for.
constexpr int kNoErrno = -1;

constexpr SocketError kSocketErrors[] = {
    {0, 0, "에러 없음"},
    {EINTR, 10004, "시스템 요청에 의한 인터럽트"},
    {EBADF, 10009, "잘못된 파일 번호"},
    {EACCES, 10013, "접근 권한이 없음"},
    {EFAULT, 10014, "잘못된 주소"},
    {EINVAL, 10022, "잘못된 파라메터"},
    {EMFILE, 10024, "너무 많은 파일이 열림"},
    {EWOULDBLOCK, 10035, "명령이 거부되었음"},
    {EINPROGRESS, 10036, "명령이 현재 실행중임"},
    {EALREADY, 10037, "명령이 이미 실행되었음"},
    {ENOTSOCK, 10038, "비 소켓의 소켓 명령"},
    {EDESTADDRREQ, 10039, "목표 주소 필요"},
    {EMSGSIZE, 10040, "메세지가 너무 김"},
    {EPROTOTYPE, 10041, "소켓을 위한 프로토콜이 잘못됨"},
    {ENOPROTOOPT, 10042, "프로토콜이 사용가능하지 않음"},
    {EPROTONOSUPPORT, 10043, "프로토콜이 지원되지 않음"},
    {ESOCKTNOSUPPORT, 10044, "소켓 타입이 지원하지 않음"},
    {EOPNOTSUPP, 10045, "소켓에 명령이 지원되지 않음"},
    {EPFNOSUPPORT, 10046, "프로토콜 패밀리 Protocol family not supported"},
    {EAFNOSUPPORT, 10047, "Address family not supported by protocol family"},
    {EADDRINUSE, 10048, "Address already in use"},
    {EADDRNOTAVAIL, 10049, "Cannot assign requested address"},
    {ENETDOWN, 10050, "Network is down"},
    {ENETUNREACH, 10051, "Network is unreachable"},
    {ENETRESET, 10052, "Network dropped connection on reset"},
    {ECONNABORTED, 10053, "연결 중지됨"},
    {ECONNRESET, 10054, "상대방이 연결 리셋함"},
    {ENOBUFS, 10055, "No buffer space available"},
    {EISCONN, 10056, "소켓이 이미 연결됨"},
    {ENOTCONN, 10057, "소켓이 연결되지 않음"},
    {ESHUTDOWN, 10058, "Cannot send after socket shutdown"},
    {ETOOMANYREFS, 10059, "Too many references"},
    {ETIMEDOUT, 10060, "연결 시간 초과"},
    {ECONNREFUSED, 10061, "연결 끊김"},
    {ELOOP, 10062, "Too many levels of symbolic links"},
    {ENAMETOOLONG, 10063, "Name too long"},
    {EHOSTDOWN, 10064, "Host is down"},
    {EHOSTUNREACH, 10065, "No route to host"},
    {ENOTEMPTY, 10066, "Directory not empty"},
    {kNoErrno, 10067, "Too many processes"},
    {EUSERS, 10068, "User quota exceeded"},
    {EDQUOT, 10069, "Disk quota exceeded"},
    {ESTALE, 10070, "Stale file handle reference"},
    {EREMOTE, 10071, "Item is remote"},
    {kNoErrno, 10091, "Network subsystem is unavailable"},
    {kNoErrno, 10092, "Winsock.dll version out of range"},
    {kNoErrno, 10093, "소켓이 초기화되지 않음"},
    {kNoErrno, 11001, "호스트 존재하지 않음"},
    {kNoErrno, 11002, "Nonauthoritative host not found"},
    {kNoErrno, 11003, "This is a nonrecoverable error"},
    {kNoErrno, 11004, "Valid name, no data record of requested type"},
};

}  // namespace

std::string SocketErrorReason(int error) {
    const auto* row = std::ranges::find(kSocketErrors, error, &SocketError::error);
    const SocketError known =
        row != std::end(kSocketErrors) ? *row : SocketError{error, error, "Not a WinSock error"};
    return Concat({known.text, " (에러 #", std::to_string(known.number), ")"});
}

std::string ConnectErrorReason(int error) {
    constexpr int kEndsOfAnAttempt[] = {ECONNREFUSED, ECONNRESET,   ETIMEDOUT,
                                        ENETUNREACH,  EHOSTUNREACH, EHOSTDOWN};
    const bool attempted = std::ranges::count(kEndsOfAnAttempt, error) > 0;
    return Concat({attempted ? "" : "연결할 수 없음: ", SocketErrorReason(error)});
}

}  // namespace sonavel
