#pragma once

#include <string>

namespace sonavel {

inline const std::string kNoBrowserLine =
    " ▶ 브라우저가 실행중이지 않을경우 사운드 퍼오기 기능은 동작할 수 없습니다.";
inline const std::string kFrameSearchLine = " ▶ 일반 문서 탐색 실패.. 프레임 탐색 시작...";
inline const std::string kNothingFoundLine =
    " ▶ 정보를 추출할 수 없는 재생기 형식이거나 정상적인 음악 재생창이 아닙니다.";
inline const std::string kFoundLine = " ▶ 주소 불러오기에 성공하였습니다.";
inline const std::string kFetchFailedLine = " ▶ 실주소 검색을 위한 연결 불가능...";
inline const std::string kAdviceLine =
    "     주소가 올바르다면 다운로드 전용 프로그램 사용을 권장합니다.";
inline const std::string kBatchDoneLine = " ▶ 리스트 다운로드 완료!! ";

inline const std::string kPlaylistHeader = "서버에서 동적 생성된 리스트 파일(ASX Format)";

inline std::string SearchingLine(const std::string& url) {
    return " ▶ 탐색중 : " + url;
}

inline std::string FrameCountLine(int count) {
    return " ▶ 검색할 전체 프레임 수 : " + std::to_string(count) + "개";
}

inline std::string FrameLine(int number) {
    return " ▶ " + std::to_string(number) + " 번째 프레임 탐색중...";
}

inline std::string FrameErrorLine(int number) {
    return " ▶ " + std::to_string(number) + " 번째 프레임 탐색중 접근 에러...";
}

inline std::string DownloadingLine(const std::string& path) {
    return " ▶ 다운로드중... " + path;
}

inline std::string DownloadedLine(int kilobytes) {
    return " ▶ 다운로드 완료!! " + std::to_string(kilobytes) + "KB 받음.";
}

inline std::string DownloadFailedLine(const std::string& codeAndReason) {
    return " ▶ 다운로드 실패 : 실패 코드 #" + codeAndReason;
}

}  // namespace sonavel
