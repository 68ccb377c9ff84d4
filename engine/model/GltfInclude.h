#pragma once
// The glTF parser, set up the same way everywhere in this folder: images are
// kept encoded (the importer decodes them), nothing is written.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_USE_CPP14
#include <tiny_gltf.h>
