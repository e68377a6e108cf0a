#pragma once
// Pictures the tests keep for a person to look at.

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>

inline void SaveArtifact(const QImage& image, const std::string& name) {
  std::filesystem::create_directories(FORMS_ARTIFACT_DIR);
  image.save(QString::fromStdString(std::string(FORMS_ARTIFACT_DIR) + "/" + name));
}
