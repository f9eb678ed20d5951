#include "avatar/save_file.h"

#include "platform/storage/json.h"

namespace korvanta::avatar {

bool resetSaveFile(const DataFolder& files) {
    if (files.exists(saveFileName)) return files.write(saveFileName, R"({ "SavedCharacters": [] })");
    return files.write(saveFileName,
                       Json(Json::Record{{"SavedCharacters", Json::Array{}}}).toText(Json::Style::Pretty));
}

} // namespace korvanta::avatar
