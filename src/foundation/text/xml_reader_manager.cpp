#include "foundation/text/xml_reader_manager.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/text/numbers.h"
#include "engine/text/xml.h"
#include "foundation/download/qvn_file_save_loader.h"

namespace corvallen {

void XmlReaderManager::Init() {
    DataPath = QVNFileSaveLoader::GetAppPath() / "Xml/TextXml.xml";
    auto elements = ReadXmlElements(ReadFile(DataPath).value_or(""));
    if (!elements) return Log::Warning("{} is missing or is not XML", DataPath.string());

    std::erase_if(*elements, [](const XmlElement& element) { return element.name != "Data"; });
    for (std::size_t i = 0; i + 1 < elements->size(); i += 2) {
        const auto key = ParseInt((*elements)[i].text);
        const std::string& value = (*elements)[i + 1].text;
        if (key && TextDictionary.emplace(*key, value).second) Log::Debug("INDeX: {} VALUE: {}", *key, value);
    }
}

}  // namespace corvallen
