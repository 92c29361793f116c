#pragma once

// Result codes of the platform and engine operations (0 is success). The
// sound, music, texture-font and rectangle-fill operations return COM codes
// instead.
enum MResult
{
    MResultOk = 0,
    MResultBadArgument = 2,          // bad argument or missing string resource
    MResultMusicSegment = 3,         // making a music segment failed
    MResultAssetNotOpened = 6,       // the asset prompt was cancelled
    MResultAssetOpen = 7,            // opening an asset file failed
    MResultFileMissing = 8,          // existence test
    MResultNoWindowClass = 11,       // window class not registered
    MResultNoDirect3D = 12,
    MResultNoDisplayMode = 13,
    MResultNoDevice = 14,
    MResultDeviceLost = 15,          // device lost, or its reset failed
    MResultNoBackBuffer = 16,
    MResultSurfaceNotLoaded = 17,    // surface not loaded from a file
    MResultPresent = 19,
    MResultBegin = 20,               // begin of scene or sprite batch failed
    MResultEnd = 21,                 // end of scene or sprite batch failed
    MResultSurfaceLock = 24,
    MResultTextureLock = 25,
    MResultTgaUnsupported = 28,      // TGA type or depth not supported
    MResultNoImage = 29,             // no image to build from
    MResultNoSurface = 30,
    MResultNoTexture = 31,
    MResultNoSprite = 32,            // sprite interface not made
    MResultSpriteDraw = 36,
    MResultBackBufferCopy = 37,
    MResultFontTableFull = 39,
    MResultNoSoundBuffer = 61,       // no playable sound buffer
    MResultChunkMedia = 62,          // making a sound or music from a chunk failed
    MResultSoundPlay = 63,
    MResultSoundStop = 66,           // sound stop or rewind failed
    MResultSceneSounds = 68,         // loading a scene's sounds failed
    MResultLevelData = 70,           // reading the level data of game 6 failed
    MResultMusicPlay = 71
};
